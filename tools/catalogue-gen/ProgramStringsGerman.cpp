// Program strings in German (positions 4-6): lines 12-244 of a language block.
#include "ProgramStringsData.h"

namespace catgen {

ProgramStringTexts GermanProgramStrings()
{
    // clang-format off
    static constexpr ProgramStringText Texts[] = {
        {12, "Sprache"},  // Language
        {13, "Suchen"},  // Search
        {14, "Teilenr."},  // Part no.
        {15, "Menge"},  // Quantity
        {16, "Fenster immer im Vordergrund"},  // Window always stays on top
        {17, "Dokumentation"},  // Documentation
        {18, "Datenblatt"},  // Data sheet
        {19, "Zubehör"},  // Accessories
        {20, "CAD"},  // CAD
        {21, "Foto"},  // Photo
        {22, "Zeichnung"},  // Drawing
        {23, "Symbol"},  // Symbol
        {24, "Ersatzteile"},  // Spare parts
        {25, "In den Online-Warenkorb"},  // Add to Online Basket
        {26, "Schließen"},  // Close
        {27, "Suchen"},  // Search
        {28, "Kopieren"},  // Copy
        {29, "Bedienungsanl."},  // Operating instruct.
        {30, "Einstellungen"},  // Settings
        {31, "Sofort-Download aus dem Internet"},  // Instant Download from Internet
        {32, "Pneumatiksymbol"},  // Pneumatic Symbol
        {33, "Ausschalten, wenn die Anwendung zu langsam ist"},  // Switch off if application speed is too slow
        {34, "Zusätzliche Typschlüsselsuche"},  // Additional Type Code Search
        {35, "Matchcode"},  // Matchcode
        {36, "Nach neuer Version suchen"},  // Check for New Version
        {37, "beim Programmstart"},  // at Application Startup
        {38, "Nie"},  // Never
        {39, "Jetzt nach neuer Version suchen"},  // Check for New Version now
        {40, "Leider kein Zugriff auf"},  // Sorry, cannot access
        {41, "Sie verwenden bereits die neueste Version"},  // You are already running the latest version
        {42, "OK"},  // OK
        {43, "Bezeichnung"},  // Designation
        {44, "Typ"},  // Type
        {45, "Alle Positionen löschen"},  // Delete all items
        {46, "Ausgewählte Positionen löschen"},  // Delete selected items
        {47, "Produkte vergleichen"},  // Compare products
        {48, "Engineering"},  // Engineering
        {49, "Optionen"},  // Options
        {50, "Excel-Export"},  // Excel Export
        {51, "Greiferauswahl-Tool"},  // Gripper Selection Tool
        {52, "Pneumatikauslegung mit RARE"},  // Pneumatic sizing using RARE
        {53, "Stückliste"},  // Parts list
        {54, "Produktspektrum"},  // Product Range
        {55, "Welt"},  // World
        {56, "Europa/Asien"},  // Europe/Asia
        {57, "Amerika"},  // America
        {58, "Spracheinstellungen"},  // Language Settings
        {59, "Windows-Einstellungen ignorieren und starten in"},  // Ignore Windows settings but start in
        {60, "Suchziel"},  // Search Target
        {61, "xKTL"},  // xKTL
        {62, "Aktion bei ENTER"},  // Action on ENTER
        {63, "Diese Aktion ausführen"},  // Perform this action
        {64, "Suchen (Standard)"},  // Search (default)
        {65, "PDF anzeigen"},  // Show PDF
        {66, "CAD anzeigen"},  // Show CAD
        {67, "Zubehör anzeigen"},  // Show Accessories
        {68, "Datenblatt anzeigen"},  // Show Datasheet
        {69, "In den Online-Warenkorb"},  // Add to Online Basket
        {70, "Ersatzteile anzeigen"},  // Show Spare Parts
        {71, "Zur Stückliste hinzufügen"},  // Add to Parts List
        {72, "[Keine Aktion]"},  // [No action]
        {73, "Linkziel für „In den Online-Warenkorb“"},  // Add to Online Basket Link Target
        {74, "Online-Shop"},  // Online Shop
        {75, "Anzahl der Zeilen in Auswahllisten"},  // Number of Lines in Drop Down Boxes
        {76, "Zylinder mit Kolbenstange, metrisch"},  // Cylinder with piston rod, metric
        {77, "Greifer"},  // Gripper
        {78, "Ventilinseln"},  // Valve terminals
        {79, "Vakuumerzeuger"},  // Vacuum generators
        {80, "Sauggreifer"},  // Suction grippers
        {81, "Zylinder mit Kolbenstange, Zoll"},  // Cylinder with piston rod, inch
        {82, "Pneumatiksimulation"},  // Pneumatic simulation
        {83, "Rundschalttisch"},  // Rotary indexing table
        {84, "Stoßdämpfer"},  // Shock absorbers
        {85, "Massenträgheitsmoment"},  // Mass moment of inertia
        {86, "Parallelgreifer"},  // Parallel grippers
        {87, "Dreipunktgreifer"},  // Three-point grippers
        {88, "Winkelgreifer"},  // Angle grippers
        {89, "Radialgreifer"},  // Radial grippers
        {90, "Vereinzeler"},  // Feed separators
        {91, "Luftverbrauch"},  // Air consumption
        {92, "Wartungsgerätekombinationen"},  // Service unit combinations
        {93, "Lagerberechnung"},  // Bearing calculation
        {94, "Ravuvav Odeviz"},  // Ravuvav Odeviz
        {95, "Daru Vado"},  // Daru Vado
        {96, "Positionierantriebe"},  // Positioning Drives
        {97, "Vakuumauswahl"},  // Vacuum selection
        {98, "Schlauchauswahl"},  // Tubing selection
        {99, "Produktfinder"},  // Product Finder
        {100, "Engineering"},  // Engineering
        {101, "Hinweis: Zum Ändern der Menge auf die Zelle klicken"},  // Hint: Click the cell to change the quantity
        {102, "Hinweis: Für einen Produktvergleich 2 oder mehr Positionen auswählen"},  // Hint: Select 2 or more items for product compare
        {103, "Schnell hinzufügen.."},  // Quick add..
        {104, "Bitte hier aus der Zwischenablage einfügen:"},  // Please paste from clipboard here:
        {105, "Hinzufügen"},  // Add
        {106, "Schwenkantriebe"},  // Semi-rotary drives
        {107, "Kolbenstangenlose Zylinder"},  // Rodless cylinders
        {108, "Kolbenstangenlose Zylinder, Zoll"},  // Rodless cylinders, inch
        {109, "Elektrisch betätigte Einzelventile"},  // Solenoid actuated individual valves
        {110, "Neue Produkte"},  // New products
        {111, "Bohrschablone"},  // Drill template
        {112, "Vollständiges CAD-Modell"},  // Full featured CAD model
        {113, "Mechanisch betätigte Einzelventile"},  // Mechanically operated individual valves
        {114, "Prozess- und Medienventile"},  // Process and media valves
        {115, "Beispiel"},  // example
        {116, "Auf Anfrage"},  // On request
        {117, "Versanddatum"},  // Shipping date
        {118, "Schläuche"},  // Tubing
        {119, "Abbrechen"},  // Cancel
        {120, "Luftkissenplatte"},  // Air cushion plate
        {121, "Überwachung der Zwischenablage ein/aus"},  // Clipboard monitoring on/off
        {122, "Benutzer"},  // User
        {123, "Passwort"},  // Pass
        {124, "Hinweis: Für die direkte Anmeldung im Online-Shop auf das Orvex-Logo klicken"},  // Hint: Click the Orvex logo for direct login to Online Shop
        {125, "Steckverschraubungen"},  // Push-in Fittings
        {126, "Eine neue Version steht zum Download bereit"},  // There is a new version available for download
        {127, "Installierte Version:"},  // Installed version:
        {128, "Neue Version: "},  // New version:
        {129, "Bitte gehen Sie wie folgt vor"},  // Please proceed as following
        {130, "1. Neue Version herunterladen von"},  // 1. Download new version from
        {131, "2. und hier ersetzen"},  // 2. and replace here
        {132, "Hinweis: Orvex Pardex vor dem Ersetzen der Datei unbedingt schließen."},  // Note: Make sure to close Orvex Pardex before replacing the file.
        {133, "Stücklistenfenster anzeigen"},  // Show Parts List Window
        {134, "Stücklistenfenster ausblenden"},  // Hide Parts List Window
        {135, "Zur Stückliste hinzufügen"},  // Add to Parts List
        {136, "In Schemex einfügen"},  // Insert in Schemex
        {137, "CAD Online"},  // CAD Online
        {138, "Kernsortiment"},  // Core Product Range
        {139, "Katalogsortiment"},  // Catalogue Range
        {140, "X-Länge"},  // X-Length
        {141, "Konfigurierbar"},  // Configurable
        {142, "Zubehör"},  // Accessory
        {143, "Verpackungseinheit"},  // Packaging Unit
        {144, "VE"},  // PU
        {145, "Zertifizierungen für.."},  // Certifications for..
        {146, "Ventile"},  // Valves
        {147, "Pneumatische Antriebe"},  // Pneumatic Drives
        {148, "ist Zubehör von.."},  // is Accessory of..
        {149, "Konfigurieren"},  // Configure
        {150, "Produkte ausgewählt"},  // products selected
        {151, "Ganz nach oben"},  // Move to Top
        {152, "Nach oben"},  // Move Up
        {153, "Nach unten"},  // Move Down
        {154, "Ganz nach unten"},  // Move to Bottom
        {155, "Live-Suche nach ID-Code"},  // Live ID Code Search
        {156, "Stücklistenfenster automatisch ausrichten"},  // Align parts list window automatically
        {157, "Stückliste in den xKTL-Warenkorb übertragen"},  // Transfer parts list to xKTL basket
        {158, "Positionen aus dem xKTL-Warenkorb einfügen"},  // Insert items from xKTL basket
        {159, "Bitte im xKTL-Warenkorb wie folgt vorgehen:"},  // Please do the following in your xKTL basket:
        {160, "Positionen auswählen"},  // Select the items
        {161, "Menü öffnen: Aktion wählen..."},  // Open menu: Choose action...
        {162, "und wählen: Aus Zwischenablage einfügen [Strg+V]"},  // and choose: Paste from clipboard [Ctrl+V]
        {163, "und wählen: Ausgewählte Positionen in die Zwischenablage kopieren [Strg+C]"},  // and choose: Copy selected items and place on clipboard [Ctrl+C]
        {164, "Dieses Fenster nicht mehr anzeigen."},  // Don't show this window again.
        {165, "Bitte neu starten, um die Änderungen zu übernehmen."},  // Please restart to apply changes.
        {166, "Sensoren"},  // Sensors
        {167, "Wartungsgeräte"},  // Service units
        {168, "Schaltflächen mit Text"},  // Buttons with Text
        {169, "Umbenennen"},  // Rename
        {170, "Neuer Name"},  // New Name
        {171, "Gleiche Positionen zusammenfassen"},  // Consolidate same items
        {172, "Antriebe mit Führung"},  // Drives with guides
        {173, "Steckverschraubungen, Zoll"},  // Push-in fittings, inch
        {174, "Schläuche, Zoll"},  // Tubing, inch
        {175, "Alle seit 2002 ausgelaufenen Produkte am Ende der Produktliste anzeigen"},  // Show all phased-out products since 2002 at the end of the product list
        {176, "Ausgelaufen – hier klicken für Alternativen"},  // Phased-out - click here for alternatives
        {177, "Links"},  // Links
        {178, "ID1 mit Link zum Online-Katalog"},  // ID1 with link to online catalogue
        {179, "mit Tabellenkopf"},  // with table header
        {180, "Induktive Sensoren"},  // Inductive sensors
        {181, "Alle auswählen"},  // Select all
        {182, "Ausgelaufene Produkte"},  // Phased-out products
        {183, "Verlauf"},  // History
        {184, "Datenblattwerte"},  // data sheet values
        {185, "mit Zeilennummern"},  // with line numbers
        {186, "Ausrichtung des Stücklistenfensters"},  // Parts List Alignment
        {187, "Oben"},  // Top
        {188, "Links"},  // Left
        {189, "Rechts"},  // Right
        {190, "Unten"},  // Bottom
        {191, "Integriert"},  // Integrated
        {192, "Abgedockt"},  // Undocked
        {193, "Vollständige Informationen"},  // Complete information
        {194, "Tabellenzeile"},  // Table line
        {195, "Wenn ein Produkt in der Zwischenablage gefunden wird.."},  // If a product is found on clipboard..
        {196, "In die Zwischenablage kopieren.."},  // Copy to clipboard..
        {197, "Anzeigen.."},  // Show..
        {198, "Aktuelle Auswahl.."},  // Current selection..
        {199, "Fenster blinken lassen"},  // Make the window flash
        {200, "Aktion bei Funktionstaste"},  // Action on function key
        {201, "Orvex kontaktieren"},  // Contact Orvex
        {202, "Vereinigtes Königreich"},  // United Kingdom
        {203, "Trennzeichen"},  // Separator
        {204, "TAB"},  // TAB
        {205, "Weitere Sprachlinks"},  // Additional language links
        {206, "Bemerkungen"},  // Remarks
        {207, "Bearbeiten"},  // Edit
        {208, "Vergleichen"},  // Compare
        {209, "Spaltenbreite automatisch anpassen"},  // AutoFit column width
        {210, "Wirklich sortieren nach"},  // Really sort by
        {211, "Hinweis: Dies kann nicht rückgängig gemacht werden"},  // Note: there is no undo possible
        {212, "Link kopieren"},  // Copy Link
        {213, "Zum Vergrößern klicken"},  // Click to Zoom
        {214, "Für 3D-Vorschau klicken"},  // Click for 3D Preview
        {215, "Zu Projekten hinzufügen"},  // Add to Projects
        {216, "Datenblatt Produktzuverlässigkeit"},  // Datasheet Product Reliability
        {217, "Position mit empfohlenem Zubehör hinzufügen (falls vorhanden)"},  // add item with its recommended accessories (if available)
        {218, "Position mit sämtlichem Zubehör hinzufügen (Vorsicht, die Liste kann schnell sehr lang werden)"},  // add item with all its accessories (be careful, list can become huge quickly)
        {219, "Mengen unbedingt prüfen und nicht benötigtes Zubehör löschen"},  // make sure to check quantities and delete unwanted accessories
        {220, "Namen der ausgewählten Stücklisten zurücksetzen"},  // Reset selected parts lists names
        {221, "Zielprodukt"},  // Target product
        {222, "Ursprungsprodukt"},  // Original product
        {223, "Laden"},  // Load
        {224, "Speichern"},  // Save
        {225, "Lokale Bilder JETZT herunterladen"},  // Download local Pictures NOW
        {226, "Ansicht aktualisieren"},  // Update View
        {227, "Ausrichtung des 3D-Fensters"},  // 3D Window alignment
        {228, "Hier klicken zum Sortieren nach"},  // Click here to sort by
        {229, "Hier klicken, um insgesamt nach Typ zu sortieren"},  // Click here to sort over all by Type
        {230, "Download erfolgreich"},  // Download successful
        {231, "Pardex wird jetzt neu gestartet"},  // Pardex will restart now
        {232, "Prozessautomatisierung"},  // Process Automation
        {233, "Absperrklappeneinheit"},  // Butterfly valve unit
        {234, "Kugelhahn mit Antrieb"},  // Actuated ball valve
        {235, "Schwenkantriebseinheit"},  // Quarter turn actuator unit
        {236, "Medienbeständigkeit"},  // Media Resistance
        {237, "Einzelne Zelle"},  // Single Cell
        {238, "Zu exportierende Stückliste"},  // Parts list to export
        {239, "Alles in einem Excel-Tabellenblatt"},  // All in one Excel-Tab
        {240, "Stücklistenname in"},  // Parts list name in
        {241, "zusätzlicher Spalte"},  // additional Column
        {242, "zusätzlicher Zeile"},  // additional Row
        {243, "Filtern nach"},  // Filter by
        {244, "XXX"},  // XXX
    };
    // clang-format on
    return Texts;
}

} // namespace catgen

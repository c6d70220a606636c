// Program strings in Italian (position 37): lines 12-244 of a language block.
#include "ProgramStringsData.h"

namespace catgen {

ProgramStringTexts ItalianProgramStrings()
{
    // clang-format off
    static constexpr ProgramStringText Texts[] = {
        {12, "Lingua"},  // Language
        {13, "Cerca"},  // Search
        {14, "Cod. prodotto"},  // Part no.
        {15, "Quantità"},  // Quantity
        {16, "Finestra sempre in primo piano"},  // Window always stays on top
        {17, "Documentazione"},  // Documentation
        {18, "Scheda tecnica"},  // Data sheet
        {19, "Accessori"},  // Accessories
        {20, "CAD"},  // CAD
        {21, "Foto"},  // Photo
        {22, "Disegno"},  // Drawing
        {23, "Simbolo"},  // Symbol
        {24, "Parti di ricambio"},  // Spare parts
        {25, "Aggiungi al carrello online"},  // Add to Online Basket
        {26, "Chiudi"},  // Close
        {27, "Cerca"},  // Search
        {28, "Copia"},  // Copy
        {29, "Istruzioni d'uso"},  // Operating instruct.
        {30, "Impostazioni"},  // Settings
        {31, "Download immediato da Internet"},  // Instant Download from Internet
        {32, "Simbolo pneumatico"},  // Pneumatic Symbol
        {33, "Disattiva se l'applicazione è troppo lenta"},  // Switch off if application speed is too slow
        {34, "Ricerca aggiuntiva per codice di ordinazione"},  // Additional Type Code Search
        {35, "Matchcode"},  // Matchcode
        {36, "Verifica nuova versione"},  // Check for New Version
        {37, "all'avvio dell'applicazione"},  // at Application Startup
        {38, "Mai"},  // Never
        {39, "Verifica ora la presenza di una nuova versione"},  // Check for New Version now
        {40, "Spiacenti, impossibile accedere a"},  // Sorry, cannot access
        {41, "Stai già utilizzando la versione più recente"},  // You are already running the latest version
        {42, "OK"},  // OK
        {43, "Denominazione"},  // Designation
        {44, "Tipo"},  // Type
        {45, "Elimina tutte le posizioni"},  // Delete all items
        {46, "Elimina le posizioni selezionate"},  // Delete selected items
        {47, "Confronta prodotti"},  // Compare products
        {48, "Engineering"},  // Engineering
        {49, "Opzioni"},  // Options
        {50, "Esportazione Excel"},  // Excel Export
        {51, "Strumento di selezione pinze"},  // Gripper Selection Tool
        {52, "Dimensionamento pneumatico con RARE"},  // Pneumatic sizing using RARE
        {53, "Distinta componenti"},  // Parts list
        {54, "Gamma prodotti"},  // Product Range
        {55, "Mondo"},  // World
        {56, "Europa/Asia"},  // Europe/Asia
        {57, "America"},  // America
        {58, "Impostazioni lingua"},  // Language Settings
        {59, "Ignora le impostazioni di Windows e avvia in"},  // Ignore Windows settings but start in
        {60, "Destinazione ricerca"},  // Search Target
        {61, "xKTL"},  // xKTL
        {62, "Azione con INVIO"},  // Action on ENTER
        {63, "Esegui questa azione"},  // Perform this action
        {64, "Cerca (predefinito)"},  // Search (default)
        {65, "Mostra PDF"},  // Show PDF
        {66, "Mostra CAD"},  // Show CAD
        {67, "Mostra accessori"},  // Show Accessories
        {68, "Mostra scheda tecnica"},  // Show Datasheet
        {69, "Aggiungi al carrello online"},  // Add to Online Basket
        {70, "Mostra parti di ricambio"},  // Show Spare Parts
        {71, "Aggiungi alla distinta"},  // Add to Parts List
        {72, "[Nessuna azione]"},  // [No action]
        {73, "Destinazione del link «Aggiungi al carrello online»"},  // Add to Online Basket Link Target
        {74, "Negozio online"},  // Online Shop
        {75, "Numero di righe negli elenchi a discesa"},  // Number of Lines in Drop Down Boxes
        {76, "Cilindri con stelo, metrici"},  // Cylinder with piston rod, metric
        {77, "Pinze"},  // Gripper
        {78, "Terminali di valvole"},  // Valve terminals
        {79, "Generatori di vuoto"},  // Vacuum generators
        {80, "Ventose"},  // Suction grippers
        {81, "Cilindri con stelo, in pollici"},  // Cylinder with piston rod, inch
        {82, "Simulazione pneumatica"},  // Pneumatic simulation
        {83, "Tavola rotante a divisione"},  // Rotary indexing table
        {84, "Ammortizzatori"},  // Shock absorbers
        {85, "Momento d'inerzia di massa"},  // Mass moment of inertia
        {86, "Pinze parallele"},  // Parallel grippers
        {87, "Pinze a tre punte"},  // Three-point grippers
        {88, "Pinze angolari"},  // Angle grippers
        {89, "Pinze radiali"},  // Radial grippers
        {90, "Separatori"},  // Feed separators
        {91, "Consumo d'aria"},  // Air consumption
        {92, "Combinazioni di unità di trattamento aria"},  // Service unit combinations
        {93, "Calcolo dei cuscinetti"},  // Bearing calculation
        {94, "Ravuvav Odeviz"},  // Ravuvav Odeviz
        {95, "Daru Vado"},  // Daru Vado
        {96, "Attuatori di posizionamento"},  // Positioning Drives
        {97, "Selezione vuoto"},  // Vacuum selection
        {98, "Selezione tubi"},  // Tubing selection
        {99, "Ricerca prodotti"},  // Product Finder
        {100, "Engineering"},  // Engineering
        {101, "Suggerimento: fai clic sulla cella per modificare la quantità"},  // Hint: Click the cell to change the quantity
        {102, "Suggerimento: seleziona 2 o più posizioni per confrontare i prodotti"},  // Hint: Select 2 or more items for product compare
        {103, "Aggiunta rapida.."},  // Quick add..
        {104, "Incolla qui dagli appunti:"},  // Please paste from clipboard here:
        {105, "Aggiungi"},  // Add
        {106, "Attuatori oscillanti"},  // Semi-rotary drives
        {107, "Cilindri senza stelo"},  // Rodless cylinders
        {108, "Cilindri senza stelo, in pollici"},  // Rodless cylinders, inch
        {109, "Valvole singole ad azionamento elettrico"},  // Solenoid actuated individual valves
        {110, "Nuovi prodotti"},  // New products
        {111, "Dima di foratura"},  // Drill template
        {112, "Modello CAD completo"},  // Full featured CAD model
        {113, "Valvole singole ad azionamento meccanico"},  // Mechanically operated individual valves
        {114, "Valvole di processo e per fluidi"},  // Process and media valves
        {115, "esempio"},  // example
        {116, "Su richiesta"},  // On request
        {117, "Data di spedizione"},  // Shipping date
        {118, "Tubi"},  // Tubing
        {119, "Annulla"},  // Cancel
        {120, "Piastra a cuscino d'aria"},  // Air cushion plate
        {121, "Monitoraggio appunti on/off"},  // Clipboard monitoring on/off
        {122, "Utente"},  // User
        {123, "Password"},  // Pass
        {124, "Suggerimento: fai clic sul logo Orvex per accedere direttamente al negozio online"},  // Hint: Click the Orvex logo for direct login to Online Shop
        {125, "Raccordi istantanei"},  // Push-in Fittings
        {126, "È disponibile una nuova versione da scaricare"},  // There is a new version available for download
        {127, "Versione installata:"},  // Installed version:
        {128, "Nuova versione: "},  // New version:
        {129, "Procedi come segue"},  // Please proceed as following
        {130, "1. Scarica la nuova versione da"},  // 1. Download new version from
        {131, "2. e sostituiscila qui"},  // 2. and replace here
        {132, "Nota: assicurati di chiudere Orvex Pardex prima di sostituire il file."},  // Note: Make sure to close Orvex Pardex before replacing the file.
        {133, "Mostra finestra distinta"},  // Show Parts List Window
        {134, "Nascondi finestra distinta"},  // Hide Parts List Window
        {135, "Aggiungi alla distinta"},  // Add to Parts List
        {136, "Inserisci in Schemex"},  // Insert in Schemex
        {137, "CAD online"},  // CAD Online
        {138, "Gamma base"},  // Core Product Range
        {139, "Gamma a catalogo"},  // Catalogue Range
        {140, "Lunghezza X"},  // X-Length
        {141, "Configurabile"},  // Configurable
        {142, "Accessorio"},  // Accessory
        {143, "Unità d'imballo"},  // Packaging Unit
        {144, "UI"},  // PU
        {145, "Certificazioni per.."},  // Certifications for..
        {146, "Valvole"},  // Valves
        {147, "Attuatori pneumatici"},  // Pneumatic Drives
        {148, "è accessorio di.."},  // is Accessory of..
        {149, "Configura"},  // Configure
        {150, "prodotti selezionati"},  // products selected
        {151, "Sposta in cima"},  // Move to Top
        {152, "Sposta su"},  // Move Up
        {153, "Sposta giù"},  // Move Down
        {154, "Sposta in fondo"},  // Move to Bottom
        {155, "Ricerca immediata codice ID"},  // Live ID Code Search
        {156, "Allinea automaticamente la finestra della distinta"},  // Align parts list window automatically
        {157, "Trasferisci la distinta al carrello xKTL"},  // Transfer parts list to xKTL basket
        {158, "Inserisci posizioni dal carrello xKTL"},  // Insert items from xKTL basket
        {159, "Procedi come segue nel tuo carrello xKTL:"},  // Please do the following in your xKTL basket:
        {160, "Seleziona le posizioni"},  // Select the items
        {161, "Apri il menu: Scegli azione..."},  // Open menu: Choose action...
        {162, "e scegli: Incolla dagli appunti [Ctrl+V]"},  // and choose: Paste from clipboard [Ctrl+V]
        {163, "e scegli: Copia le posizioni selezionate negli appunti [Ctrl+C]"},  // and choose: Copy selected items and place on clipboard [Ctrl+C]
        {164, "Non mostrare più questa finestra."},  // Don't show this window again.
        {165, "Riavvia per applicare le modifiche."},  // Please restart to apply changes.
        {166, "Sensori"},  // Sensors
        {167, "Unità di trattamento aria"},  // Service units
        {168, "Pulsanti con testo"},  // Buttons with Text
        {169, "Rinomina"},  // Rename
        {170, "Nuovo nome"},  // New Name
        {171, "Raggruppa posizioni uguali"},  // Consolidate same items
        {172, "Attuatori con guida"},  // Drives with guides
        {173, "Raccordi istantanei, in pollici"},  // Push-in fittings, inch
        {174, "Tubi, in pollici"},  // Tubing, inch
        {175, "Mostra alla fine dell'elenco tutti i prodotti fuori produzione dal 2002"},  // Show all phased-out products since 2002 at the end of the product list
        {176, "Fuori produzione - fai clic qui per le alternative"},  // Phased-out - click here for alternatives
        {177, "Link"},  // Links
        {178, "ID1 con link al catalogo online"},  // ID1 with link to online catalogue
        {179, "con intestazione tabella"},  // with table header
        {180, "Sensori induttivi"},  // Inductive sensors
        {181, "Seleziona tutto"},  // Select all
        {182, "Prodotti fuori produzione"},  // Phased-out products
        {183, "Cronologia"},  // History
        {184, "valori della scheda tecnica"},  // data sheet values
        {185, "con numeri di riga"},  // with line numbers
        {186, "Posizione della finestra distinta"},  // Parts List Alignment
        {187, "In alto"},  // Top
        {188, "A sinistra"},  // Left
        {189, "A destra"},  // Right
        {190, "In basso"},  // Bottom
        {191, "Integrata"},  // Integrated
        {192, "Sganciata"},  // Undocked
        {193, "Informazioni complete"},  // Complete information
        {194, "Riga di tabella"},  // Table line
        {195, "Se negli appunti viene trovato un prodotto.."},  // If a product is found on clipboard..
        {196, "Copia negli appunti.."},  // Copy to clipboard..
        {197, "Mostra.."},  // Show..
        {198, "Selezione corrente.."},  // Current selection..
        {199, "Fai lampeggiare la finestra"},  // Make the window flash
        {200, "Azione con tasto funzione"},  // Action on function key
        {201, "Contatta Orvex"},  // Contact Orvex
        {202, "Regno Unito"},  // United Kingdom
        {203, "Separatore"},  // Separator
        {204, "TAB"},  // TAB
        {205, "Link ad altre lingue"},  // Additional language links
        {206, "Note"},  // Remarks
        {207, "Modifica"},  // Edit
        {208, "Confronta"},  // Compare
        {209, "Adatta automaticamente la larghezza delle colonne"},  // AutoFit column width
        {210, "Ordinare davvero per"},  // Really sort by
        {211, "Nota: l'operazione non può essere annullata"},  // Note: there is no undo possible
        {212, "Copia link"},  // Copy Link
        {213, "Fai clic per ingrandire"},  // Click to Zoom
        {214, "Fai clic per l'anteprima 3D"},  // Click for 3D Preview
        {215, "Aggiungi ai progetti"},  // Add to Projects
        {216, "Scheda tecnica affidabilità prodotto"},  // Datasheet Product Reliability
        {217, "aggiungi la posizione con gli accessori consigliati (se disponibili)"},  // add item with its recommended accessories (if available)
        {218, "aggiungi la posizione con tutti gli accessori (attenzione, l'elenco può allungarsi molto rapidamente)"},  // add item with all its accessories (be careful, list can become huge quickly)
        {219, "controlla le quantità ed elimina gli accessori non necessari"},  // make sure to check quantities and delete unwanted accessories
        {220, "Ripristina i nomi delle distinte selezionate"},  // Reset selected parts lists names
        {221, "Prodotto di destinazione"},  // Target product
        {222, "Prodotto originale"},  // Original product
        {223, "Carica"},  // Load
        {224, "Salva"},  // Save
        {225, "Scarica ORA le immagini locali"},  // Download local Pictures NOW
        {226, "Aggiorna vista"},  // Update View
        {227, "Posizione della finestra 3D"},  // 3D Window alignment
        {228, "Fai clic qui per ordinare per"},  // Click here to sort by
        {229, "Fai clic qui per ordinare tutto per tipo"},  // Click here to sort over all by Type
        {230, "Download completato"},  // Download successful
        {231, "Pardex verrà riavviato ora"},  // Pardex will restart now
        {232, "Automazione di processo"},  // Process Automation
        {233, "Unità valvola a farfalla"},  // Butterfly valve unit
        {234, "Valvola a sfera motorizzata"},  // Actuated ball valve
        {235, "Unità attuatore a quarto di giro"},  // Quarter turn actuator unit
        {236, "Resistenza ai fluidi"},  // Media Resistance
        {237, "Cella singola"},  // Single Cell
        {238, "Distinta da esportare"},  // Parts list to export
        {239, "Tutto in un unico foglio Excel"},  // All in one Excel-Tab
        {240, "Nome della distinta in"},  // Parts list name in
        {241, "colonna aggiuntiva"},  // additional Column
        {242, "riga aggiuntiva"},  // additional Row
        {243, "Filtra per"},  // Filter by
        {244, "XXX"},  // XXX
    };
    // clang-format on
    return Texts;
}

} // namespace catgen

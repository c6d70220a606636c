// Program strings in French (positions 28-31): lines 12-244 of a language block.
#include "ProgramStringsData.h"

namespace catgen {

ProgramStringTexts FrenchProgramStrings()
{
    // clang-format off
    static constexpr ProgramStringText Texts[] = {
        {12, "Langue"},  // Language
        {13, "Rechercher"},  // Search
        {14, "N° de pièce"},  // Part no.
        {15, "Quantité"},  // Quantity
        {16, "Fenêtre toujours au premier plan"},  // Window always stays on top
        {17, "Documentation"},  // Documentation
        {18, "Fiche technique"},  // Data sheet
        {19, "Accessoires"},  // Accessories
        {20, "CAO"},  // CAD
        {21, "Photo"},  // Photo
        {22, "Dessin"},  // Drawing
        {23, "Symbole"},  // Symbol
        {24, "Pièces de rechange"},  // Spare parts
        {25, "Ajouter au panier en ligne"},  // Add to Online Basket
        {26, "Fermer"},  // Close
        {27, "Rechercher"},  // Search
        {28, "Copier"},  // Copy
        {29, "Notice d'utilisation"},  // Operating instruct.
        {30, "Paramètres"},  // Settings
        {31, "Téléchargement immédiat depuis Internet"},  // Instant Download from Internet
        {32, "Symbole pneumatique"},  // Pneumatic Symbol
        {33, "Désactiver si l'application est trop lente"},  // Switch off if application speed is too slow
        {34, "Recherche supplémentaire par code de type"},  // Additional Type Code Search
        {35, "Matchcode"},  // Matchcode
        {36, "Rechercher une nouvelle version"},  // Check for New Version
        {37, "au démarrage de l'application"},  // at Application Startup
        {38, "Jamais"},  // Never
        {39, "Rechercher une nouvelle version maintenant"},  // Check for New Version now
        {40, "Désolé, accès impossible à"},  // Sorry, cannot access
        {41, "Vous utilisez déjà la dernière version"},  // You are already running the latest version
        {42, "OK"},  // OK
        {43, "Désignation"},  // Designation
        {44, "Type"},  // Type
        {45, "Supprimer toutes les positions"},  // Delete all items
        {46, "Supprimer les positions sélectionnées"},  // Delete selected items
        {47, "Comparer les produits"},  // Compare products
        {48, "Ingénierie"},  // Engineering
        {49, "Options"},  // Options
        {50, "Export Excel"},  // Excel Export
        {51, "Outil de sélection de préhenseurs"},  // Gripper Selection Tool
        {52, "Dimensionnement pneumatique avec RARE"},  // Pneumatic sizing using RARE
        {53, "Liste de pièces"},  // Parts list
        {54, "Gamme de produits"},  // Product Range
        {55, "Monde"},  // World
        {56, "Europe/Asie"},  // Europe/Asia
        {57, "Amérique"},  // America
        {58, "Paramètres de langue"},  // Language Settings
        {59, "Ignorer les paramètres Windows et démarrer en"},  // Ignore Windows settings but start in
        {60, "Cible de la recherche"},  // Search Target
        {61, "xKTL"},  // xKTL
        {62, "Action sur ENTRÉE"},  // Action on ENTER
        {63, "Exécuter cette action"},  // Perform this action
        {64, "Rechercher (par défaut)"},  // Search (default)
        {65, "Afficher le PDF"},  // Show PDF
        {66, "Afficher la CAO"},  // Show CAD
        {67, "Afficher les accessoires"},  // Show Accessories
        {68, "Afficher la fiche technique"},  // Show Datasheet
        {69, "Ajouter au panier en ligne"},  // Add to Online Basket
        {70, "Afficher les pièces de rechange"},  // Show Spare Parts
        {71, "Ajouter à la liste de pièces"},  // Add to Parts List
        {72, "[Aucune action]"},  // [No action]
        {73, "Cible du lien « Ajouter au panier en ligne »"},  // Add to Online Basket Link Target
        {74, "Boutique en ligne"},  // Online Shop
        {75, "Nombre de lignes des listes déroulantes"},  // Number of Lines in Drop Down Boxes
        {76, "Vérins avec tige de piston, métriques"},  // Cylinder with piston rod, metric
        {77, "Préhenseurs"},  // Gripper
        {78, "Terminaux de distributeurs"},  // Valve terminals
        {79, "Générateurs de vide"},  // Vacuum generators
        {80, "Ventouses"},  // Suction grippers
        {81, "Vérins avec tige de piston, en pouces"},  // Cylinder with piston rod, inch
        {82, "Simulation pneumatique"},  // Pneumatic simulation
        {83, "Plateau tournant indexé"},  // Rotary indexing table
        {84, "Amortisseurs"},  // Shock absorbers
        {85, "Moment d'inertie de masse"},  // Mass moment of inertia
        {86, "Préhenseurs parallèles"},  // Parallel grippers
        {87, "Préhenseurs à trois points"},  // Three-point grippers
        {88, "Préhenseurs angulaires"},  // Angle grippers
        {89, "Préhenseurs radiaux"},  // Radial grippers
        {90, "Séparateurs"},  // Feed separators
        {91, "Consommation d'air"},  // Air consumption
        {92, "Combinaisons d'unités de conditionnement"},  // Service unit combinations
        {93, "Calcul des roulements"},  // Bearing calculation
        {94, "Ravuvav Odeviz"},  // Ravuvav Odeviz
        {95, "Daru Vado"},  // Daru Vado
        {96, "Axes de positionnement"},  // Positioning Drives
        {97, "Sélection du vide"},  // Vacuum selection
        {98, "Sélection des tubes"},  // Tubing selection
        {99, "Sélecteur de produits"},  // Product Finder
        {100, "Ingénierie"},  // Engineering
        {101, "Conseil : cliquez sur la cellule pour modifier la quantité"},  // Hint: Click the cell to change the quantity
        {102, "Conseil : sélectionnez 2 positions ou plus pour comparer les produits"},  // Hint: Select 2 or more items for product compare
        {103, "Ajout rapide.."},  // Quick add..
        {104, "Veuillez coller ici depuis le presse-papiers :"},  // Please paste from clipboard here:
        {105, "Ajouter"},  // Add
        {106, "Actionneurs oscillants"},  // Semi-rotary drives
        {107, "Vérins sans tige"},  // Rodless cylinders
        {108, "Vérins sans tige, en pouces"},  // Rodless cylinders, inch
        {109, "Distributeurs individuels à commande électrique"},  // Solenoid actuated individual valves
        {110, "Nouveaux produits"},  // New products
        {111, "Gabarit de perçage"},  // Drill template
        {112, "Modèle CAO complet"},  // Full featured CAD model
        {113, "Distributeurs individuels à commande mécanique"},  // Mechanically operated individual valves
        {114, "Vannes de process et pour fluides"},  // Process and media valves
        {115, "exemple"},  // example
        {116, "Sur demande"},  // On request
        {117, "Date d'expédition"},  // Shipping date
        {118, "Tubes"},  // Tubing
        {119, "Annuler"},  // Cancel
        {120, "Plateau à coussin d'air"},  // Air cushion plate
        {121, "Surveillance du presse-papiers activée/désactivée"},  // Clipboard monitoring on/off
        {122, "Utilisateur"},  // User
        {123, "Mot de passe"},  // Pass
        {124, "Conseil : cliquez sur le logo Orvex pour vous connecter directement à la boutique en ligne"},  // Hint: Click the Orvex logo for direct login to Online Shop
        {125, "Raccords instantanés"},  // Push-in Fittings
        {126, "Une nouvelle version est disponible au téléchargement"},  // There is a new version available for download
        {127, "Version installée :"},  // Installed version:
        {128, "Nouvelle version : "},  // New version:
        {129, "Veuillez procéder comme suit"},  // Please proceed as following
        {130, "1. Téléchargez la nouvelle version depuis"},  // 1. Download new version from
        {131, "2. et remplacez-la ici"},  // 2. and replace here
        {132, "Remarque : veillez à fermer Orvex Pardex avant de remplacer le fichier."},  // Note: Make sure to close Orvex Pardex before replacing the file.
        {133, "Afficher la fenêtre de liste de pièces"},  // Show Parts List Window
        {134, "Masquer la fenêtre de liste de pièces"},  // Hide Parts List Window
        {135, "Ajouter à la liste de pièces"},  // Add to Parts List
        {136, "Insérer dans Schemex"},  // Insert in Schemex
        {137, "CAO en ligne"},  // CAD Online
        {138, "Gamme de base"},  // Core Product Range
        {139, "Gamme du catalogue"},  // Catalogue Range
        {140, "Longueur X"},  // X-Length
        {141, "Configurable"},  // Configurable
        {142, "Accessoire"},  // Accessory
        {143, "Unité d'emballage"},  // Packaging Unit
        {144, "UE"},  // PU
        {145, "Certifications pour.."},  // Certifications for..
        {146, "Distributeurs"},  // Valves
        {147, "Actionneurs pneumatiques"},  // Pneumatic Drives
        {148, "est un accessoire de.."},  // is Accessory of..
        {149, "Configurer"},  // Configure
        {150, "produits sélectionnés"},  // products selected
        {151, "Tout en haut"},  // Move to Top
        {152, "Monter"},  // Move Up
        {153, "Descendre"},  // Move Down
        {154, "Tout en bas"},  // Move to Bottom
        {155, "Recherche directe de code ID"},  // Live ID Code Search
        {156, "Aligner automatiquement la fenêtre de liste de pièces"},  // Align parts list window automatically
        {157, "Transférer la liste de pièces vers le panier xKTL"},  // Transfer parts list to xKTL basket
        {158, "Insérer des positions depuis le panier xKTL"},  // Insert items from xKTL basket
        {159, "Veuillez procéder comme suit dans votre panier xKTL :"},  // Please do the following in your xKTL basket:
        {160, "Sélectionnez les positions"},  // Select the items
        {161, "Ouvrez le menu : Choisir une action..."},  // Open menu: Choose action...
        {162, "et choisissez : Coller depuis le presse-papiers [Ctrl+V]"},  // and choose: Paste from clipboard [Ctrl+V]
        {163, "et choisissez : Copier les positions sélectionnées dans le presse-papiers [Ctrl+C]"},  // and choose: Copy selected items and place on clipboard [Ctrl+C]
        {164, "Ne plus afficher cette fenêtre."},  // Don't show this window again.
        {165, "Veuillez redémarrer pour appliquer les modifications."},  // Please restart to apply changes.
        {166, "Capteurs"},  // Sensors
        {167, "Unités de conditionnement"},  // Service units
        {168, "Boutons avec texte"},  // Buttons with Text
        {169, "Renommer"},  // Rename
        {170, "Nouveau nom"},  // New Name
        {171, "Regrouper les positions identiques"},  // Consolidate same items
        {172, "Actionneurs avec guidage"},  // Drives with guides
        {173, "Raccords instantanés, en pouces"},  // Push-in fittings, inch
        {174, "Tubes, en pouces"},  // Tubing, inch
        {175, "Afficher tous les produits retirés depuis 2002 à la fin de la liste de produits"},  // Show all phased-out products since 2002 at the end of the product list
        {176, "Retiré – cliquez ici pour voir les alternatives"},  // Phased-out - click here for alternatives
        {177, "Liens"},  // Links
        {178, "ID1 avec lien vers le catalogue en ligne"},  // ID1 with link to online catalogue
        {179, "avec en-tête de tableau"},  // with table header
        {180, "Capteurs inductifs"},  // Inductive sensors
        {181, "Tout sélectionner"},  // Select all
        {182, "Produits retirés"},  // Phased-out products
        {183, "Historique"},  // History
        {184, "valeurs de la fiche technique"},  // data sheet values
        {185, "avec numéros de ligne"},  // with line numbers
        {186, "Position de la fenêtre de liste de pièces"},  // Parts List Alignment
        {187, "En haut"},  // Top
        {188, "À gauche"},  // Left
        {189, "À droite"},  // Right
        {190, "En bas"},  // Bottom
        {191, "Intégrée"},  // Integrated
        {192, "Détachée"},  // Undocked
        {193, "Informations complètes"},  // Complete information
        {194, "Ligne de tableau"},  // Table line
        {195, "Si un produit est trouvé dans le presse-papiers.."},  // If a product is found on clipboard..
        {196, "Copier dans le presse-papiers.."},  // Copy to clipboard..
        {197, "Afficher.."},  // Show..
        {198, "Sélection actuelle.."},  // Current selection..
        {199, "Faire clignoter la fenêtre"},  // Make the window flash
        {200, "Action sur touche de fonction"},  // Action on function key
        {201, "Contacter Orvex"},  // Contact Orvex
        {202, "Royaume-Uni"},  // United Kingdom
        {203, "Séparateur"},  // Separator
        {204, "TAB"},  // TAB
        {205, "Liens vers d'autres langues"},  // Additional language links
        {206, "Remarques"},  // Remarks
        {207, "Modifier"},  // Edit
        {208, "Comparer"},  // Compare
        {209, "Ajuster automatiquement la largeur des colonnes"},  // AutoFit column width
        {210, "Vraiment trier par"},  // Really sort by
        {211, "Remarque : cette opération est irréversible"},  // Note: there is no undo possible
        {212, "Copier le lien"},  // Copy Link
        {213, "Cliquer pour agrandir"},  // Click to Zoom
        {214, "Cliquer pour l'aperçu 3D"},  // Click for 3D Preview
        {215, "Ajouter aux projets"},  // Add to Projects
        {216, "Fiche technique Fiabilité du produit"},  // Datasheet Product Reliability
        {217, "ajouter la position avec ses accessoires recommandés (si disponibles)"},  // add item with its recommended accessories (if available)
        {218, "ajouter la position avec tous ses accessoires (attention, la liste peut vite devenir très longue)"},  // add item with all its accessories (be careful, list can become huge quickly)
        {219, "vérifiez les quantités et supprimez les accessoires superflus"},  // make sure to check quantities and delete unwanted accessories
        {220, "Réinitialiser les noms des listes de pièces sélectionnées"},  // Reset selected parts lists names
        {221, "Produit cible"},  // Target product
        {222, "Produit d'origine"},  // Original product
        {223, "Charger"},  // Load
        {224, "Enregistrer"},  // Save
        {225, "Télécharger les images locales MAINTENANT"},  // Download local Pictures NOW
        {226, "Actualiser l'affichage"},  // Update View
        {227, "Position de la fenêtre 3D"},  // 3D Window alignment
        {228, "Cliquez ici pour trier par"},  // Click here to sort by
        {229, "Cliquez ici pour tout trier par type"},  // Click here to sort over all by Type
        {230, "Téléchargement réussi"},  // Download successful
        {231, "Pardex va redémarrer maintenant"},  // Pardex will restart now
        {232, "Automatisation des process"},  // Process Automation
        {233, "Unité de vanne papillon"},  // Butterfly valve unit
        {234, "Robinet à boisseau sphérique motorisé"},  // Actuated ball valve
        {235, "Unité d'actionneur quart de tour"},  // Quarter turn actuator unit
        {236, "Résistance aux fluides"},  // Media Resistance
        {237, "Cellule unique"},  // Single Cell
        {238, "Liste de pièces à exporter"},  // Parts list to export
        {239, "Tout dans un seul onglet Excel"},  // All in one Excel-Tab
        {240, "Nom de la liste de pièces dans"},  // Parts list name in
        {241, "une colonne supplémentaire"},  // additional Column
        {242, "une ligne supplémentaire"},  // additional Row
        {243, "Filtrer par"},  // Filter by
        {244, "XXX"},  // XXX
    };
    // clang-format on
    return Texts;
}

} // namespace catgen

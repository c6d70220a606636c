// Program strings in Spanish (positions 19-24): lines 12-244 of a language block.
#include "ProgramStringsData.h"

namespace catgen {

ProgramStringTexts SpanishProgramStrings()
{
    // clang-format off
    static constexpr ProgramStringText Texts[] = {
        {12, "Idioma"},  // Language
        {13, "Buscar"},  // Search
        {14, "N.º de artículo"},  // Part no.
        {15, "Cantidad"},  // Quantity
        {16, "Ventana siempre en primer plano"},  // Window always stays on top
        {17, "Documentación"},  // Documentation
        {18, "Hoja de datos"},  // Data sheet
        {19, "Accesorios"},  // Accessories
        {20, "CAD"},  // CAD
        {21, "Foto"},  // Photo
        {22, "Dibujo"},  // Drawing
        {23, "Símbolo"},  // Symbol
        {24, "Piezas de repuesto"},  // Spare parts
        {25, "Añadir a la cesta en línea"},  // Add to Online Basket
        {26, "Cerrar"},  // Close
        {27, "Buscar"},  // Search
        {28, "Copiar"},  // Copy
        {29, "Instrucciones de uso"},  // Operating instruct.
        {30, "Ajustes"},  // Settings
        {31, "Descarga inmediata desde Internet"},  // Instant Download from Internet
        {32, "Símbolo neumático"},  // Pneumatic Symbol
        {33, "Desactivar si la aplicación es demasiado lenta"},  // Switch off if application speed is too slow
        {34, "Búsqueda adicional por código de tipo"},  // Additional Type Code Search
        {35, "Matchcode"},  // Matchcode
        {36, "Buscar nueva versión"},  // Check for New Version
        {37, "al iniciar la aplicación"},  // at Application Startup
        {38, "Nunca"},  // Never
        {39, "Buscar nueva versión ahora"},  // Check for New Version now
        {40, "Lo sentimos, no se puede acceder a"},  // Sorry, cannot access
        {41, "Ya está utilizando la versión más reciente"},  // You are already running the latest version
        {42, "Aceptar"},  // OK
        {43, "Denominación"},  // Designation
        {44, "Tipo"},  // Type
        {45, "Borrar todas las posiciones"},  // Delete all items
        {46, "Borrar las posiciones seleccionadas"},  // Delete selected items
        {47, "Comparar productos"},  // Compare products
        {48, "Ingeniería"},  // Engineering
        {49, "Opciones"},  // Options
        {50, "Exportar a Excel"},  // Excel Export
        {51, "Herramienta de selección de pinzas"},  // Gripper Selection Tool
        {52, "Dimensionado neumático con RARE"},  // Pneumatic sizing using RARE
        {53, "Lista de piezas"},  // Parts list
        {54, "Gama de productos"},  // Product Range
        {55, "Mundo"},  // World
        {56, "Europa/Asia"},  // Europe/Asia
        {57, "América"},  // America
        {58, "Configuración de idioma"},  // Language Settings
        {59, "Ignorar la configuración de Windows e iniciar en"},  // Ignore Windows settings but start in
        {60, "Destino de búsqueda"},  // Search Target
        {61, "xKTL"},  // xKTL
        {62, "Acción al pulsar ENTER"},  // Action on ENTER
        {63, "Ejecutar esta acción"},  // Perform this action
        {64, "Buscar (predeterminado)"},  // Search (default)
        {65, "Mostrar PDF"},  // Show PDF
        {66, "Mostrar CAD"},  // Show CAD
        {67, "Mostrar accesorios"},  // Show Accessories
        {68, "Mostrar hoja de datos"},  // Show Datasheet
        {69, "Añadir a la cesta en línea"},  // Add to Online Basket
        {70, "Mostrar piezas de repuesto"},  // Show Spare Parts
        {71, "Añadir a la lista de piezas"},  // Add to Parts List
        {72, "[Ninguna acción]"},  // [No action]
        {73, "Destino del enlace «Añadir a la cesta en línea»"},  // Add to Online Basket Link Target
        {74, "Tienda en línea"},  // Online Shop
        {75, "Número de líneas en listas desplegables"},  // Number of Lines in Drop Down Boxes
        {76, "Cilindros con vástago, métricos"},  // Cylinder with piston rod, metric
        {77, "Pinzas"},  // Gripper
        {78, "Terminales de válvulas"},  // Valve terminals
        {79, "Generadores de vacío"},  // Vacuum generators
        {80, "Ventosas"},  // Suction grippers
        {81, "Cilindros con vástago, en pulgadas"},  // Cylinder with piston rod, inch
        {82, "Simulación neumática"},  // Pneumatic simulation
        {83, "Mesa giratoria indexada"},  // Rotary indexing table
        {84, "Amortiguadores"},  // Shock absorbers
        {85, "Momento de inercia de masa"},  // Mass moment of inertia
        {86, "Pinzas paralelas"},  // Parallel grippers
        {87, "Pinzas de tres puntos"},  // Three-point grippers
        {88, "Pinzas angulares"},  // Angle grippers
        {89, "Pinzas radiales"},  // Radial grippers
        {90, "Separadores"},  // Feed separators
        {91, "Consumo de aire"},  // Air consumption
        {92, "Combinaciones de unidades de mantenimiento"},  // Service unit combinations
        {93, "Cálculo de rodamientos"},  // Bearing calculation
        {94, "Ravuvav Odeviz"},  // Ravuvav Odeviz
        {95, "Daru Vado"},  // Daru Vado
        {96, "Actuadores de posicionamiento"},  // Positioning Drives
        {97, "Selección de vacío"},  // Vacuum selection
        {98, "Selección de tubos"},  // Tubing selection
        {99, "Buscador de productos"},  // Product Finder
        {100, "Ingeniería"},  // Engineering
        {101, "Consejo: haga clic en la celda para cambiar la cantidad"},  // Hint: Click the cell to change the quantity
        {102, "Consejo: seleccione 2 o más posiciones para comparar productos"},  // Hint: Select 2 or more items for product compare
        {103, "Añadir rápido.."},  // Quick add..
        {104, "Pegue aquí desde el portapapeles:"},  // Please paste from clipboard here:
        {105, "Añadir"},  // Add
        {106, "Actuadores giratorios"},  // Semi-rotary drives
        {107, "Cilindros sin vástago"},  // Rodless cylinders
        {108, "Cilindros sin vástago, en pulgadas"},  // Rodless cylinders, inch
        {109, "Válvulas individuales de accionamiento eléctrico"},  // Solenoid actuated individual valves
        {110, "Productos nuevos"},  // New products
        {111, "Plantilla de taladrado"},  // Drill template
        {112, "Modelo CAD completo"},  // Full featured CAD model
        {113, "Válvulas individuales de accionamiento mecánico"},  // Mechanically operated individual valves
        {114, "Válvulas de proceso y para fluidos"},  // Process and media valves
        {115, "ejemplo"},  // example
        {116, "Bajo pedido"},  // On request
        {117, "Fecha de envío"},  // Shipping date
        {118, "Tubos"},  // Tubing
        {119, "Cancelar"},  // Cancel
        {120, "Placa de colchón de aire"},  // Air cushion plate
        {121, "Supervisión del portapapeles activada/desactivada"},  // Clipboard monitoring on/off
        {122, "Usuario"},  // User
        {123, "Contraseña"},  // Pass
        {124, "Consejo: haga clic en el logotipo de Orvex para iniciar sesión directamente en la tienda en línea"},  // Hint: Click the Orvex logo for direct login to Online Shop
        {125, "Racores rápidos"},  // Push-in Fittings
        {126, "Hay una nueva versión disponible para descargar"},  // There is a new version available for download
        {127, "Versión instalada:"},  // Installed version:
        {128, "Nueva versión: "},  // New version:
        {129, "Proceda de la siguiente manera"},  // Please proceed as following
        {130, "1. Descargue la nueva versión desde"},  // 1. Download new version from
        {131, "2. y sustitúyala aquí"},  // 2. and replace here
        {132, "Nota: asegúrese de cerrar Orvex Pardex antes de sustituir el archivo."},  // Note: Make sure to close Orvex Pardex before replacing the file.
        {133, "Mostrar ventana de lista de piezas"},  // Show Parts List Window
        {134, "Ocultar ventana de lista de piezas"},  // Hide Parts List Window
        {135, "Añadir a la lista de piezas"},  // Add to Parts List
        {136, "Insertar en Schemex"},  // Insert in Schemex
        {137, "CAD en línea"},  // CAD Online
        {138, "Gama básica"},  // Core Product Range
        {139, "Gama del catálogo"},  // Catalogue Range
        {140, "Longitud X"},  // X-Length
        {141, "Configurable"},  // Configurable
        {142, "Accesorio"},  // Accessory
        {143, "Unidad de embalaje"},  // Packaging Unit
        {144, "UE"},  // PU
        {145, "Certificaciones para.."},  // Certifications for..
        {146, "Válvulas"},  // Valves
        {147, "Actuadores neumáticos"},  // Pneumatic Drives
        {148, "es accesorio de.."},  // is Accessory of..
        {149, "Configurar"},  // Configure
        {150, "productos seleccionados"},  // products selected
        {151, "Mover al principio"},  // Move to Top
        {152, "Subir"},  // Move Up
        {153, "Bajar"},  // Move Down
        {154, "Mover al final"},  // Move to Bottom
        {155, "Búsqueda directa de código ID"},  // Live ID Code Search
        {156, "Alinear automáticamente la ventana de lista de piezas"},  // Align parts list window automatically
        {157, "Transferir la lista de piezas a la cesta xKTL"},  // Transfer parts list to xKTL basket
        {158, "Insertar posiciones desde la cesta xKTL"},  // Insert items from xKTL basket
        {159, "Haga lo siguiente en su cesta xKTL:"},  // Please do the following in your xKTL basket:
        {160, "Seleccione las posiciones"},  // Select the items
        {161, "Abra el menú: Elegir acción..."},  // Open menu: Choose action...
        {162, "y elija: Pegar desde el portapapeles [Ctrl+V]"},  // and choose: Paste from clipboard [Ctrl+V]
        {163, "y elija: Copiar las posiciones seleccionadas al portapapeles [Ctrl+C]"},  // and choose: Copy selected items and place on clipboard [Ctrl+C]
        {164, "No volver a mostrar esta ventana."},  // Don't show this window again.
        {165, "Reinicie para aplicar los cambios."},  // Please restart to apply changes.
        {166, "Sensores"},  // Sensors
        {167, "Unidades de mantenimiento"},  // Service units
        {168, "Botones con texto"},  // Buttons with Text
        {169, "Cambiar nombre"},  // Rename
        {170, "Nombre nuevo"},  // New Name
        {171, "Agrupar posiciones iguales"},  // Consolidate same items
        {172, "Actuadores con guía"},  // Drives with guides
        {173, "Racores rápidos, en pulgadas"},  // Push-in fittings, inch
        {174, "Tubos, en pulgadas"},  // Tubing, inch
        {175, "Mostrar al final de la lista todos los productos descatalogados desde 2002"},  // Show all phased-out products since 2002 at the end of the product list
        {176, "Descatalogado: haga clic aquí para ver alternativas"},  // Phased-out - click here for alternatives
        {177, "Enlaces"},  // Links
        {178, "ID1 con enlace al catálogo en línea"},  // ID1 with link to online catalogue
        {179, "con encabezado de tabla"},  // with table header
        {180, "Sensores inductivos"},  // Inductive sensors
        {181, "Seleccionar todo"},  // Select all
        {182, "Productos descatalogados"},  // Phased-out products
        {183, "Historial"},  // History
        {184, "valores de la hoja de datos"},  // data sheet values
        {185, "con números de línea"},  // with line numbers
        {186, "Posición de la ventana de lista de piezas"},  // Parts List Alignment
        {187, "Arriba"},  // Top
        {188, "Izquierda"},  // Left
        {189, "Derecha"},  // Right
        {190, "Abajo"},  // Bottom
        {191, "Integrada"},  // Integrated
        {192, "Desacoplada"},  // Undocked
        {193, "Información completa"},  // Complete information
        {194, "Línea de tabla"},  // Table line
        {195, "Si se encuentra un producto en el portapapeles.."},  // If a product is found on clipboard..
        {196, "Copiar al portapapeles.."},  // Copy to clipboard..
        {197, "Mostrar.."},  // Show..
        {198, "Selección actual.."},  // Current selection..
        {199, "Hacer parpadear la ventana"},  // Make the window flash
        {200, "Acción con tecla de función"},  // Action on function key
        {201, "Contactar con Orvex"},  // Contact Orvex
        {202, "Reino Unido"},  // United Kingdom
        {203, "Separador"},  // Separator
        {204, "TAB"},  // TAB
        {205, "Enlaces a otros idiomas"},  // Additional language links
        {206, "Observaciones"},  // Remarks
        {207, "Editar"},  // Edit
        {208, "Comparar"},  // Compare
        {209, "Ajustar ancho de columnas automáticamente"},  // AutoFit column width
        {210, "Ordenar realmente por"},  // Really sort by
        {211, "Nota: no es posible deshacer esta acción"},  // Note: there is no undo possible
        {212, "Copiar enlace"},  // Copy Link
        {213, "Haga clic para ampliar"},  // Click to Zoom
        {214, "Haga clic para la vista previa 3D"},  // Click for 3D Preview
        {215, "Añadir a proyectos"},  // Add to Projects
        {216, "Hoja de datos de fiabilidad del producto"},  // Datasheet Product Reliability
        {217, "añadir la posición con sus accesorios recomendados (si los hay)"},  // add item with its recommended accessories (if available)
        {218, "añadir la posición con todos sus accesorios (cuidado, la lista puede crecer muy rápido)"},  // add item with all its accessories (be careful, list can become huge quickly)
        {219, "compruebe las cantidades y borre los accesorios que no necesite"},  // make sure to check quantities and delete unwanted accessories
        {220, "Restablecer los nombres de las listas de piezas seleccionadas"},  // Reset selected parts lists names
        {221, "Producto de destino"},  // Target product
        {222, "Producto original"},  // Original product
        {223, "Cargar"},  // Load
        {224, "Guardar"},  // Save
        {225, "Descargar imágenes locales AHORA"},  // Download local Pictures NOW
        {226, "Actualizar vista"},  // Update View
        {227, "Posición de la ventana 3D"},  // 3D Window alignment
        {228, "Haga clic aquí para ordenar por"},  // Click here to sort by
        {229, "Haga clic aquí para ordenar todo por tipo"},  // Click here to sort over all by Type
        {230, "Descarga realizada con éxito"},  // Download successful
        {231, "Pardex se reiniciará ahora"},  // Pardex will restart now
        {232, "Automatización de procesos"},  // Process Automation
        {233, "Unidad de válvula de mariposa"},  // Butterfly valve unit
        {234, "Válvula de bola con actuador"},  // Actuated ball valve
        {235, "Unidad de actuador de cuarto de vuelta"},  // Quarter turn actuator unit
        {236, "Resistencia a fluidos"},  // Media Resistance
        {237, "Celda única"},  // Single Cell
        {238, "Lista de piezas para exportar"},  // Parts list to export
        {239, "Todo en una pestaña de Excel"},  // All in one Excel-Tab
        {240, "Nombre de la lista de piezas en"},  // Parts list name in
        {241, "columna adicional"},  // additional Column
        {242, "fila adicional"},  // additional Row
        {243, "Filtrar por"},  // Filter by
        {244, "XXX"},  // XXX
    };
    // clang-format on
    return Texts;
}

} // namespace catgen

// Program strings in Arabic (position 0): lines 12-244 of a language block.
#include "ProgramStringsData.h"

namespace catgen {

ProgramStringTexts ArabicProgramStrings()
{
    // clang-format off
    static constexpr ProgramStringText Texts[] = {
        {12, "اللغة"},  // Language
        {13, "بحث"},  // Search
        {14, "رقم القطعة"},  // Part no.
        {15, "الكمية"},  // Quantity
        {16, "إبقاء النافذة في المقدمة دائمًا"},  // Window always stays on top
        {17, "الوثائق"},  // Documentation
        {18, "ورقة البيانات"},  // Data sheet
        {19, "الملحقات"},  // Accessories
        {20, "CAD"},  // CAD
        {21, "صورة"},  // Photo
        {22, "رسم"},  // Drawing
        {23, "رمز"},  // Symbol
        {24, "قطع الغيار"},  // Spare parts
        {25, "إضافة إلى سلة التسوق عبر الإنترنت"},  // Add to Online Basket
        {26, "إغلاق"},  // Close
        {27, "بحث"},  // Search
        {28, "نسخ"},  // Copy
        {29, "تعليمات التشغيل"},  // Operating instruct.
        {30, "الإعدادات"},  // Settings
        {31, "تنزيل فوري من الإنترنت"},  // Instant Download from Internet
        {32, "رمز هوائي"},  // Pneumatic Symbol
        {33, "إيقاف التشغيل إذا كان التطبيق بطيئًا جدًا"},  // Switch off if application speed is too slow
        {34, "بحث إضافي برمز الطراز"},  // Additional Type Code Search
        {35, "رمز المطابقة"},  // Matchcode
        {36, "التحقق من وجود إصدار جديد"},  // Check for New Version
        {37, "عند بدء تشغيل التطبيق"},  // at Application Startup
        {38, "أبدًا"},  // Never
        {39, "التحقق من وجود إصدار جديد الآن"},  // Check for New Version now
        {40, "عذرًا، لا يمكن الوصول إلى"},  // Sorry, cannot access
        {41, "أنت تستخدم أحدث إصدار بالفعل"},  // You are already running the latest version
        {42, "موافق"},  // OK
        {43, "التسمية"},  // Designation
        {44, "الطراز"},  // Type
        {45, "حذف جميع العناصر"},  // Delete all items
        {46, "حذف العناصر المحددة"},  // Delete selected items
        {47, "مقارنة المنتجات"},  // Compare products
        {48, "الهندسة"},  // Engineering
        {49, "خيارات"},  // Options
        {50, "تصدير إلى Excel"},  // Excel Export
        {51, "أداة اختيار القابض"},  // Gripper Selection Tool
        {52, "تحديد المقاسات الهوائية باستخدام RARE"},  // Pneumatic sizing using RARE
        {53, "قائمة القطع"},  // Parts list
        {54, "نطاق المنتجات"},  // Product Range
        {55, "العالم"},  // World
        {56, "أوروبا/آسيا"},  // Europe/Asia
        {57, "أمريكا"},  // America
        {58, "إعدادات اللغة"},  // Language Settings
        {59, "تجاهل إعدادات Windows والبدء باللغة"},  // Ignore Windows settings but start in
        {60, "هدف البحث"},  // Search Target
        {61, "xKTL"},  // xKTL
        {62, "الإجراء عند الضغط على ENTER"},  // Action on ENTER
        {63, "تنفيذ هذا الإجراء"},  // Perform this action
        {64, "بحث (افتراضي)"},  // Search (default)
        {65, "عرض PDF"},  // Show PDF
        {66, "عرض CAD"},  // Show CAD
        {67, "عرض الملحقات"},  // Show Accessories
        {68, "عرض ورقة البيانات"},  // Show Datasheet
        {69, "إضافة إلى سلة التسوق عبر الإنترنت"},  // Add to Online Basket
        {70, "عرض قطع الغيار"},  // Show Spare Parts
        {71, "إضافة إلى قائمة القطع"},  // Add to Parts List
        {72, "[لا إجراء]"},  // [No action]
        {73, "هدف رابط الإضافة إلى سلة التسوق عبر الإنترنت"},  // Add to Online Basket Link Target
        {74, "المتجر الإلكتروني"},  // Online Shop
        {75, "عدد الأسطر في القوائم المنسدلة"},  // Number of Lines in Drop Down Boxes
        {76, "أسطوانات بذراع مكبس، مترية"},  // Cylinder with piston rod, metric
        {77, "القوابض"},  // Gripper
        {78, "مجمعات الصمامات"},  // Valve terminals
        {79, "مولدات التفريغ"},  // Vacuum generators
        {80, "قوابض الشفط"},  // Suction grippers
        {81, "أسطوانات بذراع مكبس، بالبوصة"},  // Cylinder with piston rod, inch
        {82, "المحاكاة الهوائية"},  // Pneumatic simulation
        {83, "طاولة الفهرسة الدوارة"},  // Rotary indexing table
        {84, "ممتصات الصدمات"},  // Shock absorbers
        {85, "عزم القصور الذاتي للكتلة"},  // Mass moment of inertia
        {86, "قوابض متوازية"},  // Parallel grippers
        {87, "قوابض ثلاثية النقاط"},  // Three-point grippers
        {88, "قوابض زاوية"},  // Angle grippers
        {89, "قوابض شعاعية"},  // Radial grippers
        {90, "فواصل التغذية"},  // Feed separators
        {91, "استهلاك الهواء"},  // Air consumption
        {92, "مجموعات وحدات الخدمة"},  // Service unit combinations
        {93, "حساب المحامل"},  // Bearing calculation
        {94, "Ravuvav Odeviz"},  // Ravuvav Odeviz
        {95, "Daru Vado"},  // Daru Vado
        {96, "محركات تحديد المواضع"},  // Positioning Drives
        {97, "اختيار التفريغ"},  // Vacuum selection
        {98, "اختيار الأنابيب"},  // Tubing selection
        {99, "أداة البحث عن المنتجات"},  // Product Finder
        {100, "الهندسة"},  // Engineering
        {101, "تلميح: انقر على الخلية لتغيير الكمية"},  // Hint: Click the cell to change the quantity
        {102, "تلميح: حدد عنصرين أو أكثر لمقارنة المنتجات"},  // Hint: Select 2 or more items for product compare
        {103, "إضافة سريعة.."},  // Quick add..
        {104, "يرجى اللصق من الحافظة هنا:"},  // Please paste from clipboard here:
        {105, "إضافة"},  // Add
        {106, "محركات دوارة نصفية"},  // Semi-rotary drives
        {107, "أسطوانات بدون ذراع"},  // Rodless cylinders
        {108, "أسطوانات بدون ذراع، بالبوصة"},  // Rodless cylinders, inch
        {109, "صمامات فردية تعمل بالملف اللولبي"},  // Solenoid actuated individual valves
        {110, "منتجات جديدة"},  // New products
        {111, "قالب الحفر"},  // Drill template
        {112, "نموذج CAD كامل"},  // Full featured CAD model
        {113, "صمامات فردية تعمل ميكانيكيًا"},  // Mechanically operated individual valves
        {114, "صمامات العمليات والوسائط"},  // Process and media valves
        {115, "مثال"},  // example
        {116, "عند الطلب"},  // On request
        {117, "تاريخ الشحن"},  // Shipping date
        {118, "الأنابيب"},  // Tubing
        {119, "إلغاء"},  // Cancel
        {120, "لوحة وسادة هوائية"},  // Air cushion plate
        {121, "تشغيل/إيقاف مراقبة الحافظة"},  // Clipboard monitoring on/off
        {122, "المستخدم"},  // User
        {123, "كلمة المرور"},  // Pass
        {124, "تلميح: انقر على شعار Orvex لتسجيل الدخول مباشرة إلى المتجر الإلكتروني"},  // Hint: Click the Orvex logo for direct login to Online Shop
        {125, "وصلات التركيب السريع"},  // Push-in Fittings
        {126, "يتوفر إصدار جديد للتنزيل"},  // There is a new version available for download
        {127, "الإصدار المثبت:"},  // Installed version:
        {128, "الإصدار الجديد: "},  // New version:
        {129, "يرجى اتباع الخطوات التالية"},  // Please proceed as following
        {130, "1. نزّل الإصدار الجديد من"},  // 1. Download new version from
        {131, "2. واستبدله هنا"},  // 2. and replace here
        {132, "ملاحظة: تأكد من إغلاق Orvex Pardex قبل استبدال الملف."},  // Note: Make sure to close Orvex Pardex before replacing the file.
        {133, "إظهار نافذة قائمة القطع"},  // Show Parts List Window
        {134, "إخفاء نافذة قائمة القطع"},  // Hide Parts List Window
        {135, "إضافة إلى قائمة القطع"},  // Add to Parts List
        {136, "إدراج في Schemex"},  // Insert in Schemex
        {137, "CAD عبر الإنترنت"},  // CAD Online
        {138, "مجموعة المنتجات الأساسية"},  // Core Product Range
        {139, "مجموعة منتجات الكتالوج"},  // Catalogue Range
        {140, "الطول X"},  // X-Length
        {141, "قابل للتهيئة"},  // Configurable
        {142, "ملحق"},  // Accessory
        {143, "وحدة التعبئة"},  // Packaging Unit
        {144, "و.ت"},  // PU
        {145, "الشهادات لـ.."},  // Certifications for..
        {146, "الصمامات"},  // Valves
        {147, "المحركات الهوائية"},  // Pneumatic Drives
        {148, "ملحق لـ.."},  // is Accessory of..
        {149, "تهيئة"},  // Configure
        {150, "منتجات محددة"},  // products selected
        {151, "نقل إلى الأعلى"},  // Move to Top
        {152, "تحريك لأعلى"},  // Move Up
        {153, "تحريك لأسفل"},  // Move Down
        {154, "نقل إلى الأسفل"},  // Move to Bottom
        {155, "بحث مباشر عن رمز المعرّف"},  // Live ID Code Search
        {156, "محاذاة نافذة قائمة القطع تلقائيًا"},  // Align parts list window automatically
        {157, "نقل قائمة القطع إلى سلة xKTL"},  // Transfer parts list to xKTL basket
        {158, "إدراج عناصر من سلة xKTL"},  // Insert items from xKTL basket
        {159, "يرجى القيام بما يلي في سلة xKTL:"},  // Please do the following in your xKTL basket:
        {160, "حدد العناصر"},  // Select the items
        {161, "افتح القائمة: اختيار إجراء..."},  // Open menu: Choose action...
        {162, "واختر: لصق من الحافظة [Ctrl+V]"},  // and choose: Paste from clipboard [Ctrl+V]
        {163, "واختر: نسخ العناصر المحددة ووضعها في الحافظة [Ctrl+C]"},  // and choose: Copy selected items and place on clipboard [Ctrl+C]
        {164, "عدم إظهار هذه النافذة مرة أخرى."},  // Don't show this window again.
        {165, "يرجى إعادة التشغيل لتطبيق التغييرات."},  // Please restart to apply changes.
        {166, "أجهزة الاستشعار"},  // Sensors
        {167, "وحدات الخدمة"},  // Service units
        {168, "أزرار مع نص"},  // Buttons with Text
        {169, "إعادة تسمية"},  // Rename
        {170, "الاسم الجديد"},  // New Name
        {171, "دمج العناصر المتطابقة"},  // Consolidate same items
        {172, "محركات مع أدلة"},  // Drives with guides
        {173, "وصلات التركيب السريع، بالبوصة"},  // Push-in fittings, inch
        {174, "الأنابيب، بالبوصة"},  // Tubing, inch
        {175, "عرض جميع المنتجات المتوقفة منذ عام 2002 في نهاية قائمة المنتجات"},  // Show all phased-out products since 2002 at the end of the product list
        {176, "متوقف - انقر هنا لعرض البدائل"},  // Phased-out - click here for alternatives
        {177, "الروابط"},  // Links
        {178, "ID1 مع رابط إلى الكتالوج عبر الإنترنت"},  // ID1 with link to online catalogue
        {179, "مع رأس الجدول"},  // with table header
        {180, "أجهزة استشعار حثية"},  // Inductive sensors
        {181, "تحديد الكل"},  // Select all
        {182, "المنتجات المتوقفة"},  // Phased-out products
        {183, "السجل"},  // History
        {184, "قيم ورقة البيانات"},  // data sheet values
        {185, "مع أرقام الأسطر"},  // with line numbers
        {186, "محاذاة نافذة قائمة القطع"},  // Parts List Alignment
        {187, "أعلى"},  // Top
        {188, "يسار"},  // Left
        {189, "يمين"},  // Right
        {190, "أسفل"},  // Bottom
        {191, "مدمجة"},  // Integrated
        {192, "منفصلة"},  // Undocked
        {193, "المعلومات الكاملة"},  // Complete information
        {194, "سطر جدول"},  // Table line
        {195, "إذا تم العثور على منتج في الحافظة.."},  // If a product is found on clipboard..
        {196, "نسخ إلى الحافظة.."},  // Copy to clipboard..
        {197, "عرض.."},  // Show..
        {198, "التحديد الحالي.."},  // Current selection..
        {199, "جعل النافذة تومض"},  // Make the window flash
        {200, "الإجراء عند الضغط على مفتاح وظيفي"},  // Action on function key
        {201, "اتصل بـ Orvex"},  // Contact Orvex
        {202, "المملكة المتحدة"},  // United Kingdom
        {203, "الفاصل"},  // Separator
        {204, "TAB"},  // TAB
        {205, "روابط لغات إضافية"},  // Additional language links
        {206, "ملاحظات"},  // Remarks
        {207, "تحرير"},  // Edit
        {208, "مقارنة"},  // Compare
        {209, "ضبط عرض الأعمدة تلقائيًا"},  // AutoFit column width
        {210, "هل تريد حقًا الفرز حسب"},  // Really sort by
        {211, "ملاحظة: لا يمكن التراجع عن هذا الإجراء"},  // Note: there is no undo possible
        {212, "نسخ الرابط"},  // Copy Link
        {213, "انقر للتكبير"},  // Click to Zoom
        {214, "انقر للمعاينة ثلاثية الأبعاد"},  // Click for 3D Preview
        {215, "إضافة إلى المشاريع"},  // Add to Projects
        {216, "ورقة بيانات موثوقية المنتج"},  // Datasheet Product Reliability
        {217, "إضافة العنصر مع ملحقاته الموصى بها (إن وجدت)"},  // add item with its recommended accessories (if available)
        {218, "إضافة العنصر مع جميع ملحقاته (احذر، فقد تصبح القائمة طويلة جدًا بسرعة)"},  // add item with all its accessories (be careful, list can become huge quickly)
        {219, "تأكد من مراجعة الكميات وحذف الملحقات غير المرغوب فيها"},  // make sure to check quantities and delete unwanted accessories
        {220, "إعادة تعيين أسماء قوائم القطع المحددة"},  // Reset selected parts lists names
        {221, "المنتج المستهدف"},  // Target product
        {222, "المنتج الأصلي"},  // Original product
        {223, "تحميل"},  // Load
        {224, "حفظ"},  // Save
        {225, "تنزيل الصور المحلية الآن"},  // Download local Pictures NOW
        {226, "تحديث العرض"},  // Update View
        {227, "محاذاة نافذة العرض ثلاثي الأبعاد"},  // 3D Window alignment
        {228, "انقر هنا للفرز حسب"},  // Click here to sort by
        {229, "انقر هنا لفرز الكل حسب الطراز"},  // Click here to sort over all by Type
        {230, "تم التنزيل بنجاح"},  // Download successful
        {231, "سيُعاد تشغيل Pardex الآن"},  // Pardex will restart now
        {232, "أتمتة العمليات"},  // Process Automation
        {233, "وحدة صمام فراشة"},  // Butterfly valve unit
        {234, "صمام كروي مُشغَّل"},  // Actuated ball valve
        {235, "وحدة مشغّل ربع دورة"},  // Quarter turn actuator unit
        {236, "مقاومة الوسائط"},  // Media Resistance
        {237, "خلية واحدة"},  // Single Cell
        {238, "قائمة القطع المراد تصديرها"},  // Parts list to export
        {239, "الكل في علامة تبويب Excel واحدة"},  // All in one Excel-Tab
        {240, "اسم قائمة القطع في"},  // Parts list name in
        {241, "عمود إضافي"},  // additional Column
        {242, "صف إضافي"},  // additional Row
        {243, "تصفية حسب"},  // Filter by
        {244, "XXX"},  // XXX
    };
    // clang-format on
    return Texts;
}

} // namespace catgen

// Program strings in Chinese, simplified script (positions 61 and 64): lines 12-244 of a language block.
#include "ProgramStringsData.h"

namespace catgen {

ProgramStringTexts ChineseSimplifiedProgramStrings()
{
    // clang-format off
    static constexpr ProgramStringText Texts[] = {
        {12, "语言"},  // Language
        {13, "搜索"},  // Search
        {14, "零件号"},  // Part no.
        {15, "数量"},  // Quantity
        {16, "窗口始终置顶"},  // Window always stays on top
        {17, "文档"},  // Documentation
        {18, "数据表"},  // Data sheet
        {19, "附件"},  // Accessories
        {20, "CAD"},  // CAD
        {21, "照片"},  // Photo
        {22, "图纸"},  // Drawing
        {23, "符号"},  // Symbol
        {24, "备件"},  // Spare parts
        {25, "添加到在线购物车"},  // Add to Online Basket
        {26, "关闭"},  // Close
        {27, "搜索"},  // Search
        {28, "复制"},  // Copy
        {29, "操作说明"},  // Operating instruct.
        {30, "设置"},  // Settings
        {31, "从互联网即时下载"},  // Instant Download from Internet
        {32, "气动符号"},  // Pneumatic Symbol
        {33, "应用程序运行过慢时关闭"},  // Switch off if application speed is too slow
        {34, "附加型号代码搜索"},  // Additional Type Code Search
        {35, "匹配码"},  // Matchcode
        {36, "检查新版本"},  // Check for New Version
        {37, "在应用程序启动时"},  // at Application Startup
        {38, "从不"},  // Never
        {39, "立即检查新版本"},  // Check for New Version now
        {40, "抱歉，无法访问"},  // Sorry, cannot access
        {41, "您使用的已是最新版本"},  // You are already running the latest version
        {42, "确定"},  // OK
        {43, "名称"},  // Designation
        {44, "型号"},  // Type
        {45, "删除所有项目"},  // Delete all items
        {46, "删除所选项目"},  // Delete selected items
        {47, "比较产品"},  // Compare products
        {48, "工程"},  // Engineering
        {49, "选项"},  // Options
        {50, "导出到 Excel"},  // Excel Export
        {51, "抓手选型工具"},  // Gripper Selection Tool
        {52, "使用 RARE 进行气动选型"},  // Pneumatic sizing using RARE
        {53, "零件清单"},  // Parts list
        {54, "产品范围"},  // Product Range
        {55, "全球"},  // World
        {56, "欧洲/亚洲"},  // Europe/Asia
        {57, "美洲"},  // America
        {58, "语言设置"},  // Language Settings
        {59, "忽略 Windows 设置，启动语言为"},  // Ignore Windows settings but start in
        {60, "搜索目标"},  // Search Target
        {61, "xKTL"},  // xKTL
        {62, "按 ENTER 时的操作"},  // Action on ENTER
        {63, "执行此操作"},  // Perform this action
        {64, "搜索（默认）"},  // Search (default)
        {65, "显示 PDF"},  // Show PDF
        {66, "显示 CAD"},  // Show CAD
        {67, "显示附件"},  // Show Accessories
        {68, "显示数据表"},  // Show Datasheet
        {69, "添加到在线购物车"},  // Add to Online Basket
        {70, "显示备件"},  // Show Spare Parts
        {71, "添加到零件清单"},  // Add to Parts List
        {72, "[无操作]"},  // [No action]
        {73, "“添加到在线购物车”的链接目标"},  // Add to Online Basket Link Target
        {74, "在线商店"},  // Online Shop
        {75, "下拉列表中的行数"},  // Number of Lines in Drop Down Boxes
        {76, "带活塞杆气缸，公制"},  // Cylinder with piston rod, metric
        {77, "抓手"},  // Gripper
        {78, "阀岛"},  // Valve terminals
        {79, "真空发生器"},  // Vacuum generators
        {80, "真空吸盘"},  // Suction grippers
        {81, "带活塞杆气缸，英制"},  // Cylinder with piston rod, inch
        {82, "气动仿真"},  // Pneumatic simulation
        {83, "分度转台"},  // Rotary indexing table
        {84, "缓冲器"},  // Shock absorbers
        {85, "质量惯性矩"},  // Mass moment of inertia
        {86, "平行抓手"},  // Parallel grippers
        {87, "三点抓手"},  // Three-point grippers
        {88, "摆动抓手"},  // Angle grippers
        {89, "径向抓手"},  // Radial grippers
        {90, "分离器"},  // Feed separators
        {91, "耗气量"},  // Air consumption
        {92, "气源处理组合"},  // Service unit combinations
        {93, "轴承计算"},  // Bearing calculation
        {94, "Ravuvav Odeviz"},  // Ravuvav Odeviz
        {95, "Daru Vado"},  // Daru Vado
        {96, "定位驱动器"},  // Positioning Drives
        {97, "真空选型"},  // Vacuum selection
        {98, "气管选型"},  // Tubing selection
        {99, "产品查找器"},  // Product Finder
        {100, "工程"},  // Engineering
        {101, "提示：单击单元格可更改数量"},  // Hint: Click the cell to change the quantity
        {102, "提示：选择 2 个或更多项目以进行产品比较"},  // Hint: Select 2 or more items for product compare
        {103, "快速添加.."},  // Quick add..
        {104, "请在此处从剪贴板粘贴："},  // Please paste from clipboard here:
        {105, "添加"},  // Add
        {106, "摆动驱动器"},  // Semi-rotary drives
        {107, "无杆气缸"},  // Rodless cylinders
        {108, "无杆气缸，英制"},  // Rodless cylinders, inch
        {109, "电磁单阀"},  // Solenoid actuated individual valves
        {110, "新产品"},  // New products
        {111, "钻孔模板"},  // Drill template
        {112, "完整 CAD 模型"},  // Full featured CAD model
        {113, "机械操作单阀"},  // Mechanically operated individual valves
        {114, "过程阀和介质阀"},  // Process and media valves
        {115, "示例"},  // example
        {116, "按需提供"},  // On request
        {117, "发货日期"},  // Shipping date
        {118, "气管"},  // Tubing
        {119, "取消"},  // Cancel
        {120, "气垫板"},  // Air cushion plate
        {121, "剪贴板监控开/关"},  // Clipboard monitoring on/off
        {122, "用户"},  // User
        {123, "密码"},  // Pass
        {124, "提示：单击 Orvex 徽标可直接登录在线商店"},  // Hint: Click the Orvex logo for direct login to Online Shop
        {125, "快插接头"},  // Push-in Fittings
        {126, "有新版本可供下载"},  // There is a new version available for download
        {127, "已安装版本："},  // Installed version:
        {128, "新版本： "},  // New version:
        {129, "请按以下步骤操作"},  // Please proceed as following
        {130, "1. 从以下位置下载新版本"},  // 1. Download new version from
        {131, "2. 并在此处替换"},  // 2. and replace here
        {132, "注意：替换文件前请务必关闭 Orvex Pardex。"},  // Note: Make sure to close Orvex Pardex before replacing the file.
        {133, "显示零件清单窗口"},  // Show Parts List Window
        {134, "隐藏零件清单窗口"},  // Hide Parts List Window
        {135, "添加到零件清单"},  // Add to Parts List
        {136, "插入到 Schemex"},  // Insert in Schemex
        {137, "在线 CAD"},  // CAD Online
        {138, "核心产品系列"},  // Core Product Range
        {139, "目录产品系列"},  // Catalogue Range
        {140, "X 长度"},  // X-Length
        {141, "可配置"},  // Configurable
        {142, "附件"},  // Accessory
        {143, "包装单位"},  // Packaging Unit
        {144, "包装"},  // PU
        {145, "认证信息.."},  // Certifications for..
        {146, "阀门"},  // Valves
        {147, "气动驱动器"},  // Pneumatic Drives
        {148, "是以下产品的附件.."},  // is Accessory of..
        {149, "配置"},  // Configure
        {150, "个产品已选择"},  // products selected
        {151, "移至顶部"},  // Move to Top
        {152, "上移"},  // Move Up
        {153, "下移"},  // Move Down
        {154, "移至底部"},  // Move to Bottom
        {155, "实时 ID 代码搜索"},  // Live ID Code Search
        {156, "自动对齐零件清单窗口"},  // Align parts list window automatically
        {157, "将零件清单传输到 xKTL 购物车"},  // Transfer parts list to xKTL basket
        {158, "从 xKTL 购物车插入项目"},  // Insert items from xKTL basket
        {159, "请在您的 xKTL 购物车中执行以下操作："},  // Please do the following in your xKTL basket:
        {160, "选择项目"},  // Select the items
        {161, "打开菜单：选择操作..."},  // Open menu: Choose action...
        {162, "然后选择：从剪贴板粘贴 [Ctrl+V]"},  // and choose: Paste from clipboard [Ctrl+V]
        {163, "然后选择：复制所选项目并放入剪贴板 [Ctrl+C]"},  // and choose: Copy selected items and place on clipboard [Ctrl+C]
        {164, "不再显示此窗口。"},  // Don't show this window again.
        {165, "请重新启动以应用更改。"},  // Please restart to apply changes.
        {166, "传感器"},  // Sensors
        {167, "气源处理单元"},  // Service units
        {168, "带文字的按钮"},  // Buttons with Text
        {169, "重命名"},  // Rename
        {170, "新名称"},  // New Name
        {171, "合并相同项目"},  // Consolidate same items
        {172, "带导轨的驱动器"},  // Drives with guides
        {173, "快插接头，英制"},  // Push-in fittings, inch
        {174, "气管，英制"},  // Tubing, inch
        {175, "在产品列表末尾显示自 2002 年以来所有已停产产品"},  // Show all phased-out products since 2002 at the end of the product list
        {176, "已停产 - 单击此处查看替代产品"},  // Phased-out - click here for alternatives
        {177, "链接"},  // Links
        {178, "ID1 带在线目录链接"},  // ID1 with link to online catalogue
        {179, "带表头"},  // with table header
        {180, "电感式传感器"},  // Inductive sensors
        {181, "全选"},  // Select all
        {182, "已停产产品"},  // Phased-out products
        {183, "历史记录"},  // History
        {184, "数据表值"},  // data sheet values
        {185, "带行号"},  // with line numbers
        {186, "零件清单窗口位置"},  // Parts List Alignment
        {187, "顶部"},  // Top
        {188, "左侧"},  // Left
        {189, "右侧"},  // Right
        {190, "底部"},  // Bottom
        {191, "集成"},  // Integrated
        {192, "分离"},  // Undocked
        {193, "完整信息"},  // Complete information
        {194, "表格行"},  // Table line
        {195, "如果在剪贴板中找到产品.."},  // If a product is found on clipboard..
        {196, "复制到剪贴板.."},  // Copy to clipboard..
        {197, "显示.."},  // Show..
        {198, "当前选择.."},  // Current selection..
        {199, "使窗口闪烁"},  // Make the window flash
        {200, "功能键操作"},  // Action on function key
        {201, "联系 Orvex"},  // Contact Orvex
        {202, "英国"},  // United Kingdom
        {203, "分隔符"},  // Separator
        {204, "TAB"},  // TAB
        {205, "其他语言链接"},  // Additional language links
        {206, "备注"},  // Remarks
        {207, "编辑"},  // Edit
        {208, "比较"},  // Compare
        {209, "自动调整列宽"},  // AutoFit column width
        {210, "确定要按此排序吗："},  // Really sort by
        {211, "注意：此操作无法撤销"},  // Note: there is no undo possible
        {212, "复制链接"},  // Copy Link
        {213, "单击放大"},  // Click to Zoom
        {214, "单击查看 3D 预览"},  // Click for 3D Preview
        {215, "添加到项目"},  // Add to Projects
        {216, "产品可靠性数据表"},  // Datasheet Product Reliability
        {217, "添加项目及其推荐附件（如有）"},  // add item with its recommended accessories (if available)
        {218, "添加项目及其全部附件（请注意，清单可能很快变得非常庞大）"},  // add item with all its accessories (be careful, list can become huge quickly)
        {219, "请务必检查数量并删除不需要的附件"},  // make sure to check quantities and delete unwanted accessories
        {220, "重置所选零件清单的名称"},  // Reset selected parts lists names
        {221, "目标产品"},  // Target product
        {222, "原始产品"},  // Original product
        {223, "加载"},  // Load
        {224, "保存"},  // Save
        {225, "立即下载本地图片"},  // Download local Pictures NOW
        {226, "更新视图"},  // Update View
        {227, "3D 窗口位置"},  // 3D Window alignment
        {228, "单击此处排序，依据："},  // Click here to sort by
        {229, "单击此处按型号对全部排序"},  // Click here to sort over all by Type
        {230, "下载成功"},  // Download successful
        {231, "Pardex 即将重新启动"},  // Pardex will restart now
        {232, "过程自动化"},  // Process Automation
        {233, "蝶阀单元"},  // Butterfly valve unit
        {234, "带执行器的球阀"},  // Actuated ball valve
        {235, "90 度回转执行器单元"},  // Quarter turn actuator unit
        {236, "耐介质性"},  // Media Resistance
        {237, "单个单元格"},  // Single Cell
        {238, "要导出的零件清单"},  // Parts list to export
        {239, "全部放在一个 Excel 工作表中"},  // All in one Excel-Tab
        {240, "零件清单名称放在"},  // Parts list name in
        {241, "附加列"},  // additional Column
        {242, "附加行"},  // additional Row
        {243, "筛选依据"},  // Filter by
        {244, "XXX"},  // XXX
    };
    // clang-format on
    return Texts;
}

} // namespace catgen

// Program strings in Japanese (position 38): lines 12-244 of a language block.
#include "ProgramStringsData.h"

namespace catgen {

ProgramStringTexts JapaneseProgramStrings()
{
    // clang-format off
    static constexpr ProgramStringText Texts[] = {
        {12, "言語"},  // Language
        {13, "検索"},  // Search
        {14, "部品番号"},  // Part no.
        {15, "数量"},  // Quantity
        {16, "ウィンドウを常に最前面に表示"},  // Window always stays on top
        {17, "ドキュメント"},  // Documentation
        {18, "データシート"},  // Data sheet
        {19, "アクセサリ"},  // Accessories
        {20, "CAD"},  // CAD
        {21, "写真"},  // Photo
        {22, "図面"},  // Drawing
        {23, "記号"},  // Symbol
        {24, "スペアパーツ"},  // Spare parts
        {25, "オンラインバスケットに追加"},  // Add to Online Basket
        {26, "閉じる"},  // Close
        {27, "検索"},  // Search
        {28, "コピー"},  // Copy
        {29, "取扱説明書"},  // Operating instruct.
        {30, "設定"},  // Settings
        {31, "インターネットから即時ダウンロード"},  // Instant Download from Internet
        {32, "空気圧記号"},  // Pneumatic Symbol
        {33, "アプリケーションの動作が遅すぎる場合はオフにする"},  // Switch off if application speed is too slow
        {34, "追加の型式コード検索"},  // Additional Type Code Search
        {35, "マッチコード"},  // Matchcode
        {36, "新しいバージョンを確認"},  // Check for New Version
        {37, "アプリケーション起動時"},  // at Application Startup
        {38, "しない"},  // Never
        {39, "今すぐ新しいバージョンを確認"},  // Check for New Version now
        {40, "申し訳ありません。アクセスできません:"},  // Sorry, cannot access
        {41, "すでに最新バージョンを使用しています"},  // You are already running the latest version
        {42, "OK"},  // OK
        {43, "名称"},  // Designation
        {44, "型式"},  // Type
        {45, "すべての項目を削除"},  // Delete all items
        {46, "選択した項目を削除"},  // Delete selected items
        {47, "製品を比較"},  // Compare products
        {48, "エンジニアリング"},  // Engineering
        {49, "オプション"},  // Options
        {50, "Excel エクスポート"},  // Excel Export
        {51, "グリッパ選定ツール"},  // Gripper Selection Tool
        {52, "RARE による空気圧サイジング"},  // Pneumatic sizing using RARE
        {53, "部品リスト"},  // Parts list
        {54, "製品範囲"},  // Product Range
        {55, "全世界"},  // World
        {56, "ヨーロッパ/アジア"},  // Europe/Asia
        {57, "アメリカ"},  // America
        {58, "言語設定"},  // Language Settings
        {59, "Windows の設定を無視して次の言語で起動"},  // Ignore Windows settings but start in
        {60, "検索対象"},  // Search Target
        {61, "xKTL"},  // xKTL
        {62, "ENTER キーの動作"},  // Action on ENTER
        {63, "この動作を実行"},  // Perform this action
        {64, "検索 (標準)"},  // Search (default)
        {65, "PDF を表示"},  // Show PDF
        {66, "CAD を表示"},  // Show CAD
        {67, "アクセサリを表示"},  // Show Accessories
        {68, "データシートを表示"},  // Show Datasheet
        {69, "オンラインバスケットに追加"},  // Add to Online Basket
        {70, "スペアパーツを表示"},  // Show Spare Parts
        {71, "部品リストに追加"},  // Add to Parts List
        {72, "[動作なし]"},  // [No action]
        {73, "「オンラインバスケットに追加」のリンク先"},  // Add to Online Basket Link Target
        {74, "オンラインショップ"},  // Online Shop
        {75, "ドロップダウンリストの行数"},  // Number of Lines in Drop Down Boxes
        {76, "ピストンロッド付きシリンダ、メートル系"},  // Cylinder with piston rod, metric
        {77, "グリッパ"},  // Gripper
        {78, "バルブターミナル"},  // Valve terminals
        {79, "真空エジェクタ"},  // Vacuum generators
        {80, "吸着グリッパ"},  // Suction grippers
        {81, "ピストンロッド付きシリンダ、インチ系"},  // Cylinder with piston rod, inch
        {82, "空気圧シミュレーション"},  // Pneumatic simulation
        {83, "ロータリインデックステーブル"},  // Rotary indexing table
        {84, "ショックアブソーバ"},  // Shock absorbers
        {85, "慣性モーメント"},  // Mass moment of inertia
        {86, "平行グリッパ"},  // Parallel grippers
        {87, "3 爪グリッパ"},  // Three-point grippers
        {88, "角度グリッパ"},  // Angle grippers
        {89, "ラジアルグリッパ"},  // Radial grippers
        {90, "フィードセパレータ"},  // Feed separators
        {91, "空気消費量"},  // Air consumption
        {92, "サービスユニットの組み合わせ"},  // Service unit combinations
        {93, "ベアリング計算"},  // Bearing calculation
        {94, "Ravuvav Odeviz"},  // Ravuvav Odeviz
        {95, "Daru Vado"},  // Daru Vado
        {96, "位置決めドライブ"},  // Positioning Drives
        {97, "真空機器の選定"},  // Vacuum selection
        {98, "チューブの選定"},  // Tubing selection
        {99, "製品ファインダー"},  // Product Finder
        {100, "エンジニアリング"},  // Engineering
        {101, "ヒント: セルをクリックすると数量を変更できます"},  // Hint: Click the cell to change the quantity
        {102, "ヒント: 製品を比較するには 2 つ以上の項目を選択してください"},  // Hint: Select 2 or more items for product compare
        {103, "クイック追加.."},  // Quick add..
        {104, "ここにクリップボードから貼り付けてください:"},  // Please paste from clipboard here:
        {105, "追加"},  // Add
        {106, "揺動アクチュエータ"},  // Semi-rotary drives
        {107, "ロッドレスシリンダ"},  // Rodless cylinders
        {108, "ロッドレスシリンダ、インチ系"},  // Rodless cylinders, inch
        {109, "電磁操作の単体バルブ"},  // Solenoid actuated individual valves
        {110, "新製品"},  // New products
        {111, "穴あけテンプレート"},  // Drill template
        {112, "フル機能 CAD モデル"},  // Full featured CAD model
        {113, "機械操作の単体バルブ"},  // Mechanically operated individual valves
        {114, "プロセスバルブ・メディアバルブ"},  // Process and media valves
        {115, "例"},  // example
        {116, "要問い合わせ"},  // On request
        {117, "出荷日"},  // Shipping date
        {118, "チューブ"},  // Tubing
        {119, "キャンセル"},  // Cancel
        {120, "エアクッションプレート"},  // Air cushion plate
        {121, "クリップボード監視のオン/オフ"},  // Clipboard monitoring on/off
        {122, "ユーザー"},  // User
        {123, "パスワード"},  // Pass
        {124, "ヒント: Orvex のロゴをクリックするとオンラインショップに直接ログインできます"},  // Hint: Click the Orvex logo for direct login to Online Shop
        {125, "ワンタッチ継手"},  // Push-in Fittings
        {126, "新しいバージョンをダウンロードできます"},  // There is a new version available for download
        {127, "インストール済みバージョン:"},  // Installed version:
        {128, "新しいバージョン: "},  // New version:
        {129, "次の手順で操作してください"},  // Please proceed as following
        {130, "1. 次の場所から新しいバージョンをダウンロード"},  // 1. Download new version from
        {131, "2. ここで置き換え"},  // 2. and replace here
        {132, "注意: ファイルを置き換える前に必ず Orvex Pardex を終了してください。"},  // Note: Make sure to close Orvex Pardex before replacing the file.
        {133, "部品リストウィンドウを表示"},  // Show Parts List Window
        {134, "部品リストウィンドウを非表示"},  // Hide Parts List Window
        {135, "部品リストに追加"},  // Add to Parts List
        {136, "Schemex に挿入"},  // Insert in Schemex
        {137, "CAD オンライン"},  // CAD Online
        {138, "コア製品レンジ"},  // Core Product Range
        {139, "カタログ製品レンジ"},  // Catalogue Range
        {140, "X 長さ"},  // X-Length
        {141, "構成可能"},  // Configurable
        {142, "アクセサリ"},  // Accessory
        {143, "梱包単位"},  // Packaging Unit
        {144, "入数"},  // PU
        {145, "認証情報.."},  // Certifications for..
        {146, "バルブ"},  // Valves
        {147, "空気圧ドライブ"},  // Pneumatic Drives
        {148, "次の製品のアクセサリ.."},  // is Accessory of..
        {149, "構成"},  // Configure
        {150, "個の製品を選択"},  // products selected
        {151, "先頭へ移動"},  // Move to Top
        {152, "上へ移動"},  // Move Up
        {153, "下へ移動"},  // Move Down
        {154, "末尾へ移動"},  // Move to Bottom
        {155, "ID コードのライブ検索"},  // Live ID Code Search
        {156, "部品リストウィンドウを自動的に整列"},  // Align parts list window automatically
        {157, "部品リストを xKTL バスケットに転送"},  // Transfer parts list to xKTL basket
        {158, "xKTL バスケットから項目を挿入"},  // Insert items from xKTL basket
        {159, "xKTL バスケットで次の操作を行ってください:"},  // Please do the following in your xKTL basket:
        {160, "項目を選択"},  // Select the items
        {161, "メニューを開く: 操作を選択..."},  // Open menu: Choose action...
        {162, "次を選択: クリップボードから貼り付け [Ctrl+V]"},  // and choose: Paste from clipboard [Ctrl+V]
        {163, "次を選択: 選択した項目をクリップボードにコピー [Ctrl+C]"},  // and choose: Copy selected items and place on clipboard [Ctrl+C]
        {164, "今後このウィンドウを表示しない。"},  // Don't show this window again.
        {165, "変更を適用するには再起動してください。"},  // Please restart to apply changes.
        {166, "センサ"},  // Sensors
        {167, "サービスユニット"},  // Service units
        {168, "テキスト付きボタン"},  // Buttons with Text
        {169, "名前の変更"},  // Rename
        {170, "新しい名前"},  // New Name
        {171, "同じ項目をまとめる"},  // Consolidate same items
        {172, "ガイド付きドライブ"},  // Drives with guides
        {173, "ワンタッチ継手、インチ系"},  // Push-in fittings, inch
        {174, "チューブ、インチ系"},  // Tubing, inch
        {175, "2002 年以降の生産終了品をすべて製品リストの末尾に表示"},  // Show all phased-out products since 2002 at the end of the product list
        {176, "生産終了 - 代替品はこちらをクリック"},  // Phased-out - click here for alternatives
        {177, "リンク"},  // Links
        {178, "オンラインカタログへのリンク付き ID1"},  // ID1 with link to online catalogue
        {179, "表のヘッダー付き"},  // with table header
        {180, "近接センサ"},  // Inductive sensors
        {181, "すべて選択"},  // Select all
        {182, "生産終了品"},  // Phased-out products
        {183, "履歴"},  // History
        {184, "データシートの値"},  // data sheet values
        {185, "行番号付き"},  // with line numbers
        {186, "部品リストウィンドウの配置"},  // Parts List Alignment
        {187, "上"},  // Top
        {188, "左"},  // Left
        {189, "右"},  // Right
        {190, "下"},  // Bottom
        {191, "統合"},  // Integrated
        {192, "分離"},  // Undocked
        {193, "すべての情報"},  // Complete information
        {194, "表の行"},  // Table line
        {195, "クリップボードで製品が見つかった場合.."},  // If a product is found on clipboard..
        {196, "クリップボードにコピー.."},  // Copy to clipboard..
        {197, "表示.."},  // Show..
        {198, "現在の選択.."},  // Current selection..
        {199, "ウィンドウを点滅させる"},  // Make the window flash
        {200, "ファンクションキーの動作"},  // Action on function key
        {201, "Orvex へのお問い合わせ"},  // Contact Orvex
        {202, "イギリス"},  // United Kingdom
        {203, "区切り文字"},  // Separator
        {204, "TAB"},  // TAB
        {205, "他言語へのリンク"},  // Additional language links
        {206, "備考"},  // Remarks
        {207, "編集"},  // Edit
        {208, "比較"},  // Compare
        {209, "列幅を自動調整"},  // AutoFit column width
        {210, "本当に並べ替えますか:"},  // Really sort by
        {211, "注意: 元に戻すことはできません"},  // Note: there is no undo possible
        {212, "リンクをコピー"},  // Copy Link
        {213, "クリックして拡大"},  // Click to Zoom
        {214, "クリックして 3D プレビュー"},  // Click for 3D Preview
        {215, "プロジェクトに追加"},  // Add to Projects
        {216, "製品信頼性データシート"},  // Datasheet Product Reliability
        {217, "推奨アクセサリと一緒に項目を追加 (ある場合)"},  // add item with its recommended accessories (if available)
        {218, "すべてのアクセサリと一緒に項目を追加 (リストがすぐに非常に長くなるので注意)"},  // add item with all its accessories (be careful, list can become huge quickly)
        {219, "必ず数量を確認し、不要なアクセサリを削除してください"},  // make sure to check quantities and delete unwanted accessories
        {220, "選択した部品リストの名前をリセット"},  // Reset selected parts lists names
        {221, "対象製品"},  // Target product
        {222, "元の製品"},  // Original product
        {223, "読み込み"},  // Load
        {224, "保存"},  // Save
        {225, "ローカル画像を今すぐダウンロード"},  // Download local Pictures NOW
        {226, "表示を更新"},  // Update View
        {227, "3D ウィンドウの配置"},  // 3D Window alignment
        {228, "ここをクリックして並べ替え:"},  // Click here to sort by
        {229, "ここをクリックして全体を型式で並べ替え"},  // Click here to sort over all by Type
        {230, "ダウンロードが完了しました"},  // Download successful
        {231, "Pardex を再起動します"},  // Pardex will restart now
        {232, "プロセスオートメーション"},  // Process Automation
        {233, "バタフライバルブユニット"},  // Butterfly valve unit
        {234, "アクチュエータ付きボールバルブ"},  // Actuated ball valve
        {235, "1/4 回転アクチュエータユニット"},  // Quarter turn actuator unit
        {236, "耐媒体性"},  // Media Resistance
        {237, "単一セル"},  // Single Cell
        {238, "エクスポートする部品リスト"},  // Parts list to export
        {239, "すべてを 1 つの Excel シートに"},  // All in one Excel-Tab
        {240, "部品リスト名の配置"},  // Parts list name in
        {241, "追加の列"},  // additional Column
        {242, "追加の行"},  // additional Row
        {243, "フィルタ条件"},  // Filter by
        {244, "XXX"},  // XXX
    };
    // clang-format on
    return Texts;
}

} // namespace catgen

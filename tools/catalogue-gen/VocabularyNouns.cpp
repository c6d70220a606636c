// The nouns of product descriptions (and of the series nodes of the tree).
// One row per term: key, then the texts in the order of the Lang enumeration (Bulgarian … Chinese
// traditional, Catalan, Estonian); an empty United-States English field repeats the English
// text, and a row with a single text is the same in every language.
namespace catgen {

// Adjacent string literals join into one element, so each row here runs up to its next comma even
// when it spans several source lines; a missing comma would merge two rows and stop the generator
// at the text-count check. Table splits every row on '|', so no text may contain that character.
// The fifth text, United-States English, is left empty wherever it matches the English one. Keys
// must not repeat any key in the other two lists. The final nullptr ends the row loop in Table and
// must stay last.
extern const char* const VocabularyNouns[] = {
    "n.actballvalve|Сферичен кран със задвижване|Kulový kohout s pohonem|Kugelhahn mit Antrieb|Actuated ball "
    "valve||Válvula de bola con actuador|Robinet à boisseau sphérique motorisé|Kuglasti ventil s pogonom|Hajtással "
    "szerelt golyóscsap|Valvola a sfera motorizzata|アクチュエータ付きボールバルブ|액추에이터 장착 볼 밸브|Rutulinis "
    "vožtuvas su pavara|Lodveida vārsts ar piedziņu|Kogelkraan met aandrijving|Zawór kulowy z napędem|Válvula esfera "
    "com atuador|Robinet cu bilă acționat|Шаровой кран с приводом|Guľový kohút s pohonom|Krogelna pipa s "
    "pogonom|Kuglasti ventil sa pogonom|Tahrikli küresel vana|带执行器的球阀|附致動器的球閥|Vàlvula de bola amb "
    "actuador|Ajamiga kuulkraan",
    "n.adapter|Адаптерна плоча|Adaptérová deska|Adapterplatte|Adapter plate||Placa adaptadora|Plaque "
    "d'adaptation|Adapterska ploča|Adapterlap|Piastra adattatrice|アダプタプレート|어댑터 플레이트|Adapterio "
    "plokštė|Adaptera plāksne|Adapterplaat|Płyta adaptera|Placa adaptadora|Placă adaptoare|Переходная плита|Adaptérová "
    "doska|Adapterska plošča|Adapterska ploča|Adaptör plakası|适配板|轉接板|Placa adaptadora|Adapterplaat",
    "n.adapterkit|Комплект адаптер|Sada adaptéru|Adapterbausatz|Adapter kit||Kit adaptador|Kit d'adaptation|Komplet "
    "adaptera|Adapterkészlet|Kit adattatore|アダプタキット|어댑터 키트|Adapterio rinkinys|Adaptera "
    "komplekts|Adapterset|Zestaw adaptera|Kit adaptador|Kit adaptor|Комплект адаптера|Súprava adaptéra|Komplet "
    "adapterja|Komplet adaptera|Adaptör kiti|适配套件|轉接套件|Kit adaptador|Adapterikomplekt",
    "n.alprofile|Алуминиев профил|Hliníkový profil|Aluminiumprofil|Aluminium profile|Aluminum profile|Perfil de "
    "aluminio|Profilé en aluminium|Aluminijski profil|Alumíniumprofil|Profilato in "
    "alluminio|アルミプロファイル|알루미늄 프로파일|Aliuminio profilis|Alumīnija profils|Aluminiumprofiel|Profil "
    "aluminiowy|Perfil de alumínio|Profil din aluminiu|Алюминиевый профиль|Hliníkový profil|Aluminijast "
    "profil|Aluminijumski profil|Alüminyum profil|铝型材|鋁型材|Perfil d'alumini|Alumiiniumprofiil",
    "n.anggrip|Ъглов грайфер|Úhlové chapadlo|Winkelgreifer|Angle gripper||Pinza angular|Préhenseur angulaire|Kutna "
    "hvataljka|Szögmegfogó|Pinza angolare|角度開閉形グリッパ|각도형 그리퍼|Kampinis griebtuvas|Leņķa "
    "satvērējs|Hoekgrijper|Chwytak kątowy|Garra angular|Dispozitiv de prindere unghiular|Угловой захват|Uhlové "
    "chápadlo|Kotno prijemalo|Ugaona hvataljka|Açısal tutucu|角度抓手|角度夾爪|Pinça angular|Nurkhaarats",
    "n.autoterm|Терминал за автоматизация|Automatizační terminál|Automatisierungsterminal|Automation "
    "terminal||Terminal de automatización|Terminal d'automatisation|Automatizacijski terminal|Automatizálási "
    "terminál|Terminale di automazione|オートメーションターミナル|자동화 터미널|Automatizavimo "
    "terminalas|Automatizācijas terminālis|Automatiseringsterminal|Terminal automatyki|Terminal de automação|Terminal "
    "de automatizare|Терминал автоматизации|Automatizačný terminál|Avtomatizacijski terminal|Terminal za "
    "automatizaciju|Otomasyon terminali|自动化终端|自動化終端|Terminal d'automatització|Automaatikaterminal",
    "n.ballvalve|Сферичен кран|Kulový kohout|Kugelhahn|Ball valve||Válvula de bola|Robinet à boisseau "
    "sphérique|Kuglasti ventil|Golyóscsap|Valvola a sfera|ボールバルブ|볼 밸브|Rutulinis vožtuvas|Lodveida "
    "vārsts|Kogelkraan|Zawór kulowy|Válvula esfera|Robinet cu bilă|Шаровой кран|Guľový kohút|Krogelna pipa|Kuglasti "
    "ventil|Küresel vana|球阀|球閥|Vàlvula de bola|Kuulkraan",
    "n.banjoflow|Дросел с обратен клапан, банджо|Škrticí ventil, banjo|Drosselrückschlagventil, Banjo|Banjo flow "
    "control valve||Regulador de caudal tipo banjo|Limiteur de débit banjo|Prigušno-nepovratni ventil, banjo|Banjo "
    "fojtó-visszacsapó szelep|Regolatore di flusso a banjo|バンジョー形スピードコントローラ|반조형 유량 제어 "
    "밸브|Banjo tipo droselinis vožtuvas|Banjo tipa droseļvārsts|Banjo-smoorterugslagventiel|Zawór dławiąco-zwrotny "
    "typu banjo|Válvula reguladora de fluxo tipo banjo|Drosel cu sens tip banjo|Дроссель с обратным клапаном, "
    "банджо|Škrtiaci spätný ventil, banjo|Dušilni ventil, banjo|Prigušno-nepovratni ventil, banjo|Banjo tipi akış "
    "kontrol valfi|带单向阀的回转节流阀|附單向閥的迴轉節流閥|Regulador de cabal tipus banjo|Banjo-drosselklapp",
    "n.beltaxis|Ос със зъбен ремък|Osa s ozubeným řemenem|Zahnriemenachse|Toothed belt axis||Eje de correa dentada|Axe "
    "à courroie crantée|Os sa zupčastim remenom|Fogasszíjas tengely|Asse a cinghia dentata|タイミングベルト軸|타이밍 "
    "벨트 축|Dantytojo diržo ašis|Zobsiksnas ass|Tandriemas|Oś z paskiem zębatym|Eixo de correia dentada|Axă cu curea "
    "dințată|Ось с зубчатым ремнём|Os s ozubeným remeňom|Os z zobatim jermenom|Osa sa zupčastim kaišem|Triger kayışlı "
    "eksen|同步带轴|同步帶軸|Eix de corretja dentada|Hammasrihmtelg",
    "n.blankplate|Заглушаваща плоча|Záslepka|Blindplatte|Blanking plate||Placa ciega|Plaque d'obturation|Slijepa "
    "ploča|Vakolólap|Piastra di chiusura|ブランクプレート|블랭킹 플레이트|Aklinoji plokštė|Aizbāžņa "
    "plāksne|Blindplaat|Płyta zaślepiająca|Placa cega|Placă oarbă|Заглушка|Záslepka|Slepa plošča|Slepa ploča|Kör "
    "plaka|盲板|盲板|Placa cega|Pimeplaat",
    "n.butterfly|Дросклапа|Klapka|Absperrklappe|Butterfly valve||Válvula de mariposa|Vanne papillon|Leptirasti "
    "ventil|Pillangószelep|Valvola a farfalla|バタフライバルブ|버터플라이 밸브|Drosėlinė "
    "sklendė|Droseļvārsts|Vlinderklep|Przepustnica|Válvula borboleta|Clapetă fluture|Дисковый "
    "затвор|Klapka|Loputa|Leptirasti ventil|Kelebek vana|蝶阀|蝶閥|Vàlvula de papallona|Liblikklapp",
    "n.cable|Свързващ кабел|Propojovací kabel|Verbindungsleitung|Connecting cable||Cable de conexión|Câble de "
    "liaison|Spojni kabel|Csatlakozókábel|Cavo di collegamento|接続ケーブル|연결 케이블|Jungiamasis "
    "kabelis|Savienojuma kabelis|Verbindingskabel|Przewód połączeniowy|Cabo de conexão|Cablu de "
    "conectare|Соединительный кабель|Prepojovací kábel|Povezovalni kabel|Spojni kabl|Bağlantı "
    "kablosu|连接电缆|連接電纜|Cable de connexió|Ühenduskaabel",
    "n.carriage|Направляваща каретка|Vodicí vozík|Führungswagen|Guide carriage||Carro de guía|Chariot de "
    "guidage|Vodeća kolica|Vezetőkocsi|Carrello di guida|ガイドキャリッジ|가이드 캐리지|Kreipiamasis "
    "vežimėlis|Vadotnes ratiņi|Geleidewagen|Wózek prowadnicy|Carro de guia|Cărucior de ghidare|Каретка "
    "направляющей|Vodiaci vozík|Vodilni voziček|Vođica kolica|Kılavuz arabası|导轨滑块|導軌滑塊|Carro de guia|Juhtkelk",
    "n.centringpin|Центроващ щифт|Středicí kolík|Zentrierstift|Centring pin|Centering pin|Pasador de centraje|Goupille "
    "de centrage|Zatik za centriranje|Központosítócsap|Spina di centraggio|位置決めピン|센터링 핀|Centravimo "
    "kaištis|Centrēšanas tapa|Centreerpen|Kołek centrujący|Pino de centragem|Știft de centrare|Центрирующий "
    "штифт|Stredicí kolík|Centrirni zatič|Centrirni klin|Merkezleme pimi|定位销|定位銷|Passador de "
    "centratge|Tsentreertihvt",
    "n.clevis|Въртящ се фланец|Otočná příruba|Schwenkflansch|Swivel flange||Brida basculante|Bride "
    "d'articulation|Zakretna prirubnica|Lengőkarima|Flangia oscillante|クレビス|클레비스 플랜지|Pasukamasis "
    "flanšas|Šarnīra atloks|Zwenkflens|Kołnierz wahliwy|Flange basculante|Flanșă oscilantă|Шарнирный фланец|Otočná "
    "príruba|Vrtljiva prirobnica|Zakretna prirubnica|Mafsallı flanş|耳环式法兰|耳環式法蘭|Brida basculant|Pöördäärik",
    "n.clevisfoot|Шарнирна стойка|Kloubová patka|Lagerbock|Clevis foot||Soporte de caballete|Chape "
    "d'articulation|Zglobni nosač|Csapágybak|Cerniera di supporto|クレビスブラケット|클레비스 브래킷|Šarnyrinė "
    "atrama|Šarnīra balsts|Lagerblok|Wspornik przegubowy|Suporte articulado|Suport articulat|Шарнирная опора|Kĺbová "
    "pätka|Zglobni nosilec|Zglobni nosač|Mafsal ayağı|铰链支座|鉸鏈支座|Suport articulat|Liigendtugi",
    "n.coil|Електромагнитна бобина|Cívka|Magnetspule|Solenoid "
    "coil||Bobina|Bobine|Zavojnica|Mágnestekercs|Bobina|ソレノイドコイル|솔레노이드 코일|Elektromagnetinė "
    "ritė|Elektromagnēta spole|Magneetspoel|Cewka elektromagnetyczna|Bobina solenoide|Bobină|Электромагнитная "
    "катушка|Cievka|Elektromagnetna tuljava|Elektromagnetni kalem|Solenoid bobini|电磁线圈|電磁線圈|Bobina|Magnetpool",
    "n.compcyl|Компактен цилиндър|Kompaktní válec|Kompaktzylinder|Compact cylinder||Cilindro compacto|Vérin "
    "compact|Kompaktni cilindar|Kompakt henger|Cilindro compatto|コンパクトシリンダ|컴팩트 실린더|Kompaktinis "
    "cilindras|Kompaktais cilindrs|Compacte cilinder|Siłownik kompaktowy|Cilindro compacto|Cilindru compact|Компактный "
    "цилиндр|Kompaktný valec|Kompaktni valj|Kompaktni cilindar|Kompakt silindir|紧凑型气缸|緊湊型氣缸|Cilindre "
    "compacte|Kompaktsilinder",
    "n.conduit|Защитен шланг|Ochranná hadice|Schutzschlauch|Protective conduit||Tubo protector|Gaine de "
    "protection|Zaštitna cijev|Védőtömlő|Guaina di protezione|保護チューブ|보호 튜브|Apsauginė "
    "žarna|Aizsargšļūtene|Beschermslang|Przewód osłonowy|Conduíte de proteção|Tub de protecție|Защитный рукав|Ochranná "
    "hadica|Zaščitna cev|Zaštitno crevo|Koruma hortumu|保护软管|保護軟管|Tub protector|Kaitsevoolik",
    "n.controller|Контролер|Řídicí "
    "jednotka|Steuerung|Controller||Controlador|Contrôleur|Upravljač|Vezérlő|Controllore|コントローラ|컨트롤러|"
    "Valdiklis|Kontrolleris|Besturing|Sterownik|Controlador|Controler|Контроллер|Riadiaca "
    "jednotka|Krmilnik|Kontroler|Kontrolör|控制器|控制器|Controlador|Kontroller",
    "n.coupling|Самоцентроващ съединител|Samostředicí spojka|Ausgleichskupplung|Self-aligning rod "
    "coupler||Acoplamiento compensador|Accouplement compensateur|Kompenzacijska spojka|Kiegyenlítő "
    "tengelykapcsoló|Giunto autoallineante|フローティングジョイント|플로팅 조인트|Kompensacinė mova|Kompensācijas "
    "sajūgs|Compensatiekoppeling|Sprzęgło kompensacyjne|Acoplamento compensador|Cuplaj compensator|Компенсирующая "
    "муфта|Vyrovnávacia spojka|Kompenzacijska sklopka|Kompenzaciona spojnica|Dengeleme "
    "kaplini|浮动接头|浮動接頭|Acoblament compensador|Kompensatsiooniühendus",
    "n.cupholder|Държач за вакуумна чашка|Držák přísavky|Saugerhalter|Suction cup holder||Soporte de ventosa|Support "
    "de ventouse|Držač prisisne čaše|Szívókorong-tartó|Supporto ventosa|真空パッドホルダ|진공 패드 홀더|Siurbtuko "
    "laikiklis|Piesūcekņa turētājs|Zuignaphouder|Uchwyt przyssawki|Suporte de ventosa|Suport ventuză|Держатель "
    "присоски|Držiak prísavky|Držalo prisesne čaše|Držač vakuumske pipete|Vantuz tutucusu|吸盘支架|吸盤支架|Suport de "
    "ventosa|Imikuhoidik",
    "n.devsoftware|Софтуер за устройство|Software zařízení|Gerätesoftware|Device software||Software de "
    "dispositivo|Logiciel d'appareil|Softver uređaja|Eszközszoftver|Software del dispositivo|デバイスソフトウェア|장치 "
    "소프트웨어|Įrenginio programinė įranga|Ierīces programmatūra|Apparaatsoftware|Oprogramowanie urządzenia|Software "
    "do dispositivo|Software pentru dispozitiv|Программное обеспечение устройства|Softvér zariadenia|Programska oprema "
    "naprave|Softver uređaja|Cihaz yazılımı|设备软件|設備軟體|Programari del dispositiu|Seadme tarkvara",
    "n.ecyl|Електрически цилиндър|Elektrický válec|Elektrozylinder|Electric cylinder||Cilindro eléctrico|Vérin "
    "électrique|Električni cilindar|Elektromos henger|Cilindro elettrico|電動シリンダ|전동 실린더|Elektrinis "
    "cilindras|Elektriskais cilindrs|Elektrische cilinder|Siłownik elektryczny|Cilindro elétrico|Cilindru "
    "electric|Электроцилиндр|Elektrický valec|Električni valj|Električni cilindar|Elektrikli "
    "silindir|电缸|電缸|Cilindre elèctric|Elektrisilinder",
    "n.endstop|Краен ограничител|Koncový doraz|Endanschlag|End stop||Tope final|Butée de fin de course|Krajnji "
    "graničnik|Végütköző|Finecorsa meccanico|エンドストッパ|엔드 스토퍼|Galinė atrama|Gala "
    "atdure|Eindaanslag|Ogranicznik krańcowy|Batente final|Opritor de capăt|Концевой упор|Koncový doraz|Končni "
    "omejevalnik|Krajnji graničnik|Son durdurucu|末端止挡|末端止擋|Topall final|Lõpppiiraja",
    "n.filter|Филтър|Filtr|Filter|Filter||Filtro|Filtre|Filtar|Szűrő|Filtro|フィルタ|필터|Filtras|Filtrs|Filter|Filtr|"
    "Filtro|Filtru|Фильтр|Filter|Filter|Filter|Filtre|过滤器|過濾器|Filtre|Filter",
    "n.filtreg|Филтър-регулатор|Filtrační regulátor|Filterregelventil|Filter regulator||Filtro "
    "regulador|Filtre-régulateur|Filtar-regulator|Szűrős nyomásszabályozó|Filtro regolatore|フィルタレギュレータ|필터 "
    "레귤레이터|Filtras-reguliatorius|Filtrs-regulators|Filterregelaar|Filtroreduktor|Filtro "
    "regulador|Filtru-regulator|Фильтр-регулятор|Filtračný regulátor|Filter-regulator|Filter-regulator|Filtre "
    "regülatör|过滤减压阀|過濾減壓閥|Filtre regulador|Filterregulaator",
    "n.fitting|Бърз фитинг|Nástrčné šroubení|Steckverschraubung|Push-in fitting||Racor rápido|Raccord "
    "instantané|Utični priključak|Dugaszolható csatlakozó|Raccordo istantaneo|ワンタッチ継手|원터치 피팅|Įkišamoji "
    "jungtis|Spraudņa savienotājs|Insteekkoppeling|Złączka wtykowa|Conexão instantânea|Racord rapid|Быстроразъёмный "
    "фитинг|Nástrčná spojka|Vtični priključek|Utični priključak|Geçmeli rakor|快插接头|快插接頭|Racor "
    "ràpid|Pistikliitmik",
    "n.flangemount|Фланцово закрепване|Přírubové upevnění|Flanschbefestigung|Flange mounting||Fijación por "
    "brida|Fixation par bride|Prirubnički nosač|Karimás rögzítés|Fissaggio a flangia|フランジ金具|플랜지 "
    "마운팅|Flanšinis tvirtinimas|Atloka stiprinājums|Flensbevestiging|Mocowanie kołnierzowe|Fixação por flange|Fixare "
    "cu flanșă|Фланцевое крепление|Prírubové upevnenie|Prirobnična pritrditev|Prirubnički nosač|Flanş "
    "bağlantısı|法兰安装件|法蘭安裝件|Fixació per brida|Äärikkinnitus",
    "n.flatcyl|Плосък цилиндър|Plochý válec|Flachzylinder|Flat cylinder||Cilindro plano|Vérin plat|Plosnati "
    "cilindar|Lapos henger|Cilindro piatto|フラットシリンダ|플랫 실린더|Plokščiasis cilindras|Plakanais "
    "cilindrs|Platte cilinder|Siłownik płaski|Cilindro plano|Cilindru plat|Плоский цилиндр|Plochý valec|Ploščati "
    "valj|Pljosnati cilindar|Yassı silindir|扁平气缸|扁平氣缸|Cilindre pla|Lamesilinder",
    "n.flowctl|Дросел с обратен клапан|Jednosměrný škrticí ventil|Drosselrückschlagventil|One-way flow control "
    "valve||Válvula de estrangulación y antirretorno|Limiteur de débit unidirectionnel|Jednosmjerni prigušni "
    "ventil|Fojtó-visszacsapó szelep|Regolatore di flusso unidirezionale|スピードコントローラ|일방향 유량 제어 "
    "밸브|Vienkryptis droselinis vožtuvas|Vienvirziena droseļvārsts|Smoorterugslagventiel|Zawór "
    "dławiąco-zwrotny|Válvula reguladora de fluxo unidirecional|Drosel de cale cu sens unic|Дроссель с обратным "
    "клапаном|Jednosmerný škrtiaci ventil|Enosmerni dušilni ventil|Jednosmerni prigušni ventil|Tek yönlü akış kontrol "
    "valfi|单向节流阀|單向節流閥|Vàlvula d'estrangulació unidireccional|Ühesuunaline drosselklapp",
    "n.flowsensor|Сензор за дебит|Snímač průtoku|Durchflusssensor|Flow sensor||Sensor de caudal|Capteur de "
    "débit|Senzor protoka|Áramlásérzékelő|Sensore di portata|流量センサ|유량 센서|Srauto jutiklis|Plūsmas "
    "sensors|Debietsensor|Czujnik przepływu|Sensor de vazão|Senzor de debit|Датчик расхода|Snímač prietoku|Senzor "
    "pretoka|Senzor protoka|Akış sensörü|流量传感器|流量感測器|Sensor de cabal|Voolusandur",
    "n.footmount|Крачно закрепване|Patkové upevnění|Fußbefestigung|Foot mounting||Fijación por pies|Fixation par "
    "pattes|Nožni nosač|Lábas rögzítés|Fissaggio a piedini|フート金具|풋 마운팅|Kojinis tvirtinimas|Kāju "
    "stiprinājums|Voetbevestiging|Mocowanie na łapach|Fixação por pés|Fixare pe picioare|Крепление на лапах|Pätkové "
    "upevnenie|Nožna pritrditev|Nožni nosač|Ayak bağlantısı|脚架安装件|腳架安裝件|Fixació per peus|Jalgkinnitus",
    "n.footvalve|Педален разпределител|Nožní ventil|Fußventil|Foot pedal valve||Válvula de pedal|Distributeur à "
    "pédale|Nožni ventil|Lábszelep|Valvola a pedale|フットバルブ|풋 밸브|Pedalinis vožtuvas|Pedāļa "
    "vārsts|Voetventiel|Zawór nożny|Válvula de pedal|Supapă cu pedală|Педальный клапан|Nožný ventil|Nožni ventil|Nožni "
    "ventil|Pedallı valf|脚踏阀|腳踏閥|Vàlvula de pedal|Pedaalventiil",
    "n.gauge|Манометър|Manometr|Manometer|Pressure "
    "gauge||Manómetro|Manomètre|Manometar|Manométer|Manometro|圧力計|압력계|Manometras|Manometrs|Manometer|Manometr|"
    "Manômetro|Manometru|Манометр|Manometer|Manometer|Manometar|Manometre|压力表|壓力錶|Manòmetre|Manomeeter",
    "n.gripacc|Принадлежности за грайфери|Příslušenství chapadel|Greiferzubehör|Gripper accessories||Accesorios para "
    "pinzas|Accessoires pour préhenseurs|Pribor za hvataljke|Megfogótartozékok|Accessori per "
    "pinze|グリッパ用アクセサリ|그리퍼 액세서리|Griebtuvų priedai|Satvērēju piederumi|Grijpertoebehoren|Akcesoria do "
    "chwytaków|Acessórios para garras|Accesorii pentru dispozitive de prindere|Принадлежности для "
    "захватов|Príslušenstvo chápadiel|Pribor za prijemala|Pribor za hvataljke|Tutucu "
    "aksesuarları|抓手附件|夾爪附件|Accessoris per a pinces|Haaratsite tarvikud",
    "n.guided|Направлявано задвижване|Vedený pohon|Führungszylinder|Guided drive||Actuador guiado|Vérin guidé|Vođeni "
    "pogon|Vezetett hajtás|Attuatore guidato|ガイド付きシリンダ|가이드 실린더|Vedamoji pavara|Vadāmā piedziņa|Geleide "
    "cilinder|Siłownik z prowadzeniem|Atuador guiado|Acționare ghidată|Цилиндр с направляющими|Vedený pohon|Vodeni "
    "pogon|Vođeni pogon|Kılavuzlu silindir|导向气缸|導向氣缸|Actuador guiat|Juhitud ajam",
    "n.guideunit|Направляващ модул|Vodicí jednotka|Führungseinheit|Guide unit||Unidad de guía|Unité de "
    "guidage|Vodilica|Vezetőegység|Unità di guida|ガイドユニット|가이드 유닛|Kreipiamasis mazgas|Vadotnes "
    "bloks|Geleide-eenheid|Jednostka prowadząca|Unidade de guia|Unitate de ghidare|Направляющий узел|Vodiaca "
    "jednotka|Vodilna enota|Vođica|Kılavuz ünitesi|导向单元|導向單元|Unitat de guia|Juhtseade",
    "n.handling|Система за манипулиране|Manipulační systém|Handhabungssystem|Handling system||Sistema de "
    "manipulación|Système de manipulation|Sustav za rukovanje|Kezelőrendszer|Sistema di "
    "manipolazione|ハンドリングシステム|핸들링 시스템|Manipuliavimo sistema|Manipulēšanas "
    "sistēma|Handlingsysteem|System manipulacyjny|Sistema de manipulação|Sistem de manipulare|Манипуляционная "
    "система|Manipulačný systém|Sistem za rokovanje|Sistem za rukovanje|Taşıma sistemi|搬运系统|搬運系統|Sistema de "
    "manipulació|Käsitsemissüsteem",
    "n.handvalve|Разпределител с ръчен лост|Ventil s ruční pákou|Handhebelventil|Hand lever valve||Válvula de palanca "
    "manual|Distributeur à levier|Ventil s ručnom polugom|Kézikaros szelep|Valvola a leva "
    "manuale|手動レバーバルブ|핸드 레버 밸브|Rankinės svirties vožtuvas|Rokas sviras vārsts|Handhefboomventiel|Zawór z "
    "dźwignią ręczną|Válvula de alavanca manual|Supapă cu pârghie manuală|Клапан с ручным рычагом|Ventil s ručnou "
    "pákou|Ventil z ročno ročico|Ventil sa ručnom polugom|El kollu valf|手柄阀|手柄閥|Vàlvula de palanca "
    "manual|Käsihoovaga ventiil",
    "n.indextab|Делителна маса|Otočný stůl|Drehtisch|Rotary indexing table||Mesa giratoria|Plateau tournant|Okretni "
    "stol|Forgóasztal|Tavola rotante|インデックステーブル|인덱스 테이블|Sukamasis stalas|Rotācijas "
    "galds|Draaitafel|Stół obrotowy|Mesa giratória|Masă rotativă|Поворотный стол|Otočný stôl|Vrtljiva miza|Obrtni "
    "sto|Döner tabla|分度转台|分度轉台|Taula giratòria|Pöördlaud",
    "n.indsensor|Индуктивен сензор|Indukční snímač|Induktiver Sensor|Inductive sensor||Sensor inductivo|Capteur "
    "inductif|Induktivni senzor|Induktív érzékelő|Sensore induttivo|誘導形センサ|유도형 센서|Indukcinis "
    "jutiklis|Induktīvais sensors|Inductieve sensor|Czujnik indukcyjny|Sensor indutivo|Senzor inductiv|Индуктивный "
    "датчик|Indukčný snímač|Induktivni senzor|Induktivni senzor|Endüktif sensör|电感式传感器|電感式感測器|Sensor "
    "inductiu|Induktiivandur",
    "n.jawblank|Заготовка за челюст|Polotovar čelisti|Greiferbackenrohling|Gripper jaw blank||Mordaza en bruto|Doigt "
    "de préhension brut|Sirovi čeljusni umetak|Pofanyers darab|Grezzo per griffa|未加工フィンガ|그리퍼 조 "
    "블랭크|Griebtuvo žiaunų ruošinys|Satvērēja žokļa sagatave|Grijpbekruwdeel|Półfabrykat szczęki|Mordente "
    "bruto|Semifabricat de bacuri|Заготовка губки захвата|Polotovar čeľuste|Surovec čeljusti|Sirovi umetak "
    "čeljusti|Tutucu çene ham parçası|夹爪毛坯|夾爪毛坯|Mordassa en brut|Haaratsilõuae toorik",
    "n.lubricator|Омаслител|Přimazávač|Öler|Lubricator||Lubricador|Lubrificateur|Zauljivač|Olajozó|Lubrificatore|"
    "ルブリケータ|윤활기|Tepalinė|Eļļotājs|Olievernevelaar|Smarownica|Lubrificador|Lubrificator|Маслораспылитель|"
    "Primazávač|Oljevalnik|Zauljivač|Yağlayıcı|油雾器|油霧器|Lubricador|Õliti",
    "n.microfilter|Микрофилтър|Mikrofiltr|Feinstfilter|Micro "
    "filter||Microfiltro|Microfiltre|Mikrofiltar|Mikroszűrő|Microfiltro|マイクロフィルタ|마이크로 "
    "필터|Mikrofiltras|Mikrofiltrs|Microfilter|Mikrofiltr|Microfiltro|Microfiltru|Микрофильтр|Mikrofilter|Mikrofilter|"
    "Mikrofilter|Mikro filtre|微雾分离器|微霧分離器|Microfiltre|Mikrofilter",
    "n.minislide|Мини шейна|Mini saně|Minischlitten|Mini slide||Minicarro|Mini-chariot|Mini "
    "klizač|Miniszán|Minislitta|ミニスライド|미니 슬라이드|Mini slankiklis|Mini "
    "slīdnis|Minislede|Minisanie|Minicarro|Minisanie|Мини-салазки|Mini sane|Mini sani|Mini klizač|Mini "
    "kızak|小型滑台|小型滑台|Minicarro|Minikelk",
    "n.motorctrl|Контролер на мотор|Řídicí jednotka motoru|Motorcontroller|Motor controller||Controlador de "
    "motor|Contrôleur de moteur|Upravljač motora|Motorvezérlő|Controllore motore|モータコントローラ|모터 "
    "컨트롤러|Variklio valdiklis|Motora kontrolleris|Motorregelaar|Sterownik silnika|Controlador de motor|Controler de "
    "motor|Контроллер двигателя|Riadiaca jednotka motora|Krmilnik motorja|Kontroler motora|Motor "
    "kontrolörü|电机控制器|馬達控制器|Controlador de motor|Mootorikontroller",
    "n.motorkit|Аксиален комплект|Axiální sada|Axialbausatz|Axial kit||Kit axial|Kit axial|Aksijalni komplet|Axiális "
    "készlet|Kit assiale|アキシャルキット|액시얼 키트|Ašinis rinkinys|Aksiālais komplekts|Axiaalset|Zestaw osiowy|Kit "
    "axial|Kit axial|Осевой комплект|Axiálna súprava|Aksialni komplet|Aksijalni komplet|Eksenel "
    "kit|轴向套件|軸向套件|Kit axial|Aksiaalkomplekt",
    "n.mounting|Крепежни елементи за цилиндри|Upevňovací prvky pro válce|Zylinderbefestigungen|Cylinder "
    "mountings||Fijaciones para cilindros|Fixations pour vérins|Pričvrsni elementi za "
    "cilindre|Hengerrögzítések|Fissaggi per cilindri|シリンダ取付け金具|실린더 장착 부품|Cilindrų tvirtinimo "
    "elementai|Cilindru stiprinājumi|Cilinderbevestigingen|Mocowania siłowników|Fixações para cilindros|Elemente de "
    "fixare pentru cilindri|Крепления цилиндров|Upevňovacie prvky pre valce|Pritrdilni elementi za valje|Pričvrsni "
    "elementi za cilindre|Silindir bağlantı elemanları|气缸安装件|氣缸安裝件|Fixacions per a "
    "cilindres|Silindrikinnitused",
    "n.nonreturn|Възвратен клапан|Zpětný ventil|Rückschlagventil|Non-return valve||Válvula antirretorno|Clapet "
    "anti-retour|Nepovratni ventil|Visszacsapó szelep|Valvola di non ritorno|逆止弁|체크 밸브|Atbulinis "
    "vožtuvas|Pretvārsts|Terugslagventiel|Zawór zwrotny|Válvula de retenção|Supapă de sens|Обратный клапан|Spätný "
    "ventil|Protipovratni ventil|Nepovratni ventil|Çek valf|单向阀|單向閥|Vàlvula antiretorn|Tagasilöögiklapp",
    "n.onoff|Вентил за включване|Uzavírací ventil|Einschaltventil|On-off valve||Válvula de cierre|Vanne de mise en "
    "pression|Uklopni ventil|Bekapcsoló szelep|Valvola di inserimento|残圧排気弁|개폐 밸브|Įjungimo "
    "vožtuvas|Ieslēgšanas vārsts|Inschakelventiel|Zawór odcinający|Válvula de fechamento|Supapă de pornire|Отсечной "
    "клапан|Uzatvárací ventil|Vklopni ventil|Uklopni ventil|Açma-kapama valfi|开关阀|開關閥|Vàlvula de "
    "tancament|Sisselülitusventiil",
    "n.palmvalve|Разпределител с бутон тип гъба|Ventil s hřibovým tlačítkem|Pilztasterventil|Palm button "
    "valve||Válvula de pulsador de seta|Distributeur à bouton coup de poing|Ventil s gljivastim tipkalom|Gombafejes "
    "nyomógombos szelep|Valvola a pulsante a fungo|パームボタンバルブ|팜 버튼 밸브|Grybelinio mygtuko "
    "vožtuvas|Sēņveida pogas vārsts|Paddenstoelknopventiel|Zawór z przyciskiem grzybkowym|Válvula de botão tipo "
    "cogumelo|Supapă cu buton ciupercă|Клапан с грибовидной кнопкой|Ventil s hríbovým tlačidlom|Ventil z gobastim "
    "gumbom|Ventil sa pečurkastim tasterom|Mantar butonlu valf|蘑菇头按钮阀|蘑菇頭按鈕閥|Vàlvula de polsador de "
    "bolet|Seenenupuga ventiil",
    "n.parallelkit|Паралелен комплект|Paralelní sada|Parallelbausatz|Parallel kit||Kit paralelo|Kit "
    "parallèle|Paralelni komplet|Párhuzamos készlet|Kit parallelo|パラレルキット|패러럴 키트|Lygiagretus "
    "rinkinys|Paralēlais komplekts|Parallelset|Zestaw równoległy|Kit paralelo|Kit paralel|Параллельный "
    "комплект|Paralelná súprava|Vzporedni komplet|Paralelni komplet|Paralel kit|平行套件|平行套件|Kit "
    "paral·lel|Paralleelkomplekt",
    "n.pargrip|Паралелен грайфер|Paralelní chapadlo|Parallelgreifer|Parallel gripper||Pinza paralela|Préhenseur "
    "parallèle|Paralelna hvataljka|Párhuzamos megfogó|Pinza parallela|平行開閉形グリッパ|평행 그리퍼|Lygiagretusis "
    "griebtuvas|Paralēlais satvērējs|Parallelgrijper|Chwytak równoległy|Garra paralela|Dispozitiv de prindere "
    "paralel|Параллельный захват|Paralelné chápadlo|Vzporedno prijemalo|Paralelna hvataljka|Paralel "
    "tutucu|平行抓手|平行夾爪|Pinça paral·lela|Paralleelhaarats",
    "n.plungervalve|Разпределител с бутало|Ventil s plunžrem|Stößelventil|Plunger valve||Válvula de "
    "émbolo|Distributeur à poussoir|Ventil s podiznim klipom|Tolószelep|Valvola a stelo|プランジャバルブ|플런저 "
    "밸브|Stūmiklio vožtuvas|Virzuļa vārsts|Plunjerventiel|Zawór z popychaczem|Válvula de êmbolo|Supapă cu "
    "tachet|Клапан с толкателем|Ventil s plunžrom|Ventil s pestičem|Ventil s podiznim klipom|İtici "
    "valf|顶杆阀|頂桿閥|Vàlvula d'èmbol|Tõukurventiil",
    "n.pneuvalve|Пневматичен разпределител|Pneumatický ventil|Pneumatikventil|Pneumatic valve||Válvula "
    "neumática|Distributeur pneumatique|Pneumatski ventil|Pneumatikus szelep|Valvola "
    "pneumatica|エアパイロットバルブ|공압 밸브|Pneumatinis vožtuvas|Pneimatiskais vārsts|Pneumatisch ventiel|Zawór "
    "pneumatyczny|Válvula pneumática|Supapă pneumatică|Пневматический клапан|Pneumatický ventil|Pnevmatični "
    "ventil|Pneumatski ventil|Pnömatik valf|气控阀|氣控閥|Vàlvula pneumàtica|Pneumaatiline ventiil",
    "n.precreg|Прецизен регулатор на налягане|Přesný regulátor tlaku|Präzisions-Druckregelventil|Precision pressure "
    "regulator||Regulador de presión de precisión|Régulateur de pression de précision|Precizni regulator "
    "tlaka|Precíziós nyomásszabályozó|Regolatore di pressione di precisione|精密レギュレータ|정밀 레귤레이터|Tikslusis "
    "slėgio reguliatorius|Precīzais spiediena regulators|Precisiedrukregelaar|Precyzyjny zawór redukcyjny|Regulador de "
    "pressão de precisão|Regulator de presiune de precizie|Прецизионный регулятор давления|Presný regulátor "
    "tlaku|Precizni regulator tlaka|Precizni regulator pritiska|Hassas basınç "
    "regülatörü|精密减压阀|精密減壓閥|Regulador de pressió de precisió|Täppisrõhuregulaator",
    "n.pressensor|Сензор за налягане|Snímač tlaku|Drucksensor|Pressure sensor||Sensor de presión|Capteur de "
    "pression|Senzor tlaka|Nyomásérzékelő|Sensore di pressione|圧力センサ|압력 센서|Slėgio jutiklis|Spiediena "
    "sensors|Druksensor|Czujnik ciśnienia|Sensor de pressão|Senzor de presiune|Датчик давления|Snímač tlaku|Senzor "
    "tlaka|Senzor pritiska|Basınç sensörü|压力传感器|壓力感測器|Sensor de pressió|Rõhuandur",
    "n.procunit|Възел процесен клапан|Procesní ventilová jednotka|Prozessventileinheit|Process valve unit||Unidad de "
    "válvula de proceso|Unité de vanne de process|Jedinica procesnog ventila|Folyamatszelep-egység|Unità valvola di "
    "processo|プロセスバルブユニット|프로세스 밸브 유닛|Proceso vožtuvo blokas|Procesa vārsta "
    "bloks|Procesafsluitereenheid|Zespół zaworu procesowego|Unidade de válvula de processo|Unitate de robinet de "
    "proces|Блок технологической арматуры|Procesná ventilová jednotka|Procesna ventilska enota|Jedinica procesnog "
    "ventila|Proses valf ünitesi|过程阀门单元|製程閥門單元|Unitat de vàlvula de procés|Protsessiventiili plokk",
    "n.profrail|Профилна релса|Profilová kolejnice|Profilschiene|Profile rail||Guía de perfil|Rail profilé|Profilna "
    "tračnica|Profilsín|Guida profilata|プロファイルレール|프로파일 레일|Profilinis bėgelis|Profila "
    "sliede|Profielrail|Szyna profilowa|Trilho de perfil|Șină profilată|Профильная направляющая|Profilová "
    "koľajnica|Profilna tirnica|Profilna šina|Profil ray|型材导轨|型材導軌|Guia de perfil|Profiilrööbas",
    "n.proxsw|Сензор за близост|Snímač polohy|Näherungsschalter|Proximity switch||Detector de proximidad|Capteur de "
    "proximité|Senzor blizine|Közelítéskapcsoló|Sensore di prossimità|近接スイッチ|근접 스위치|Artumo jungiklis|Tuvuma "
    "slēdzis|Naderingsschakelaar|Czujnik zbliżeniowy|Sensor de proximidade|Senzor de proximitate|Датчик "
    "положения|Snímač polohy|Približevalno stikalo|Senzor blizine|Yaklaşım sensörü|接近开关|接近開關|Detector de "
    "proximitat|Lähedusandur",
    "n.pushvalve|Разпределител с бутон|Ventil s tlačítkem|Drucktasterventil|Push button valve||Válvula de "
    "pulsador|Distributeur à bouton-poussoir|Ventil s tipkalom|Nyomógombos szelep|Valvola a "
    "pulsante|押しボタンバルブ|푸시 버튼 밸브|Mygtukinis vožtuvas|Spiedpogas vārsts|Drukknopventiel|Zawór "
    "przyciskowy|Válvula de botão|Supapă cu buton|Клапан с кнопкой|Ventil s tlačidlom|Ventil s tipko|Ventil sa "
    "tasterom|Butonlu valf|按钮阀|按鈕閥|Vàlvula de polsador|Nupuventiil",
    "n.qtactuator|Четвъртоборотно задвижване|Čtvrtotáčkový pohon|Schwenkantrieb für Armaturen|Quarter turn "
    "actuator||Actuador de cuarto de vuelta|Actionneur quart de tour|Četvrtokretni pogon|Negyedfordulatos "
    "hajtás|Attuatore a un quarto di giro|クォータターンアクチュエータ|쿼터 턴 액추에이터|Ketvirčio apsisukimo "
    "pavara|Ceturtdaļapgrieziena piedziņa|Kwartslagaandrijving|Napęd ćwierćobrotowy|Atuador de um quarto de "
    "volta|Acționare de un sfert de tură|Четвертьоборотный привод|Štvrťotáčkový pohon|Četrtobratni pogon|Četvrtokretni "
    "pogon|Çeyrek dönüşlü aktüatör|四分之一回转执行器|四分之一迴轉致動器|Actuador de quart de volta|Veerandpöördajam",
    "n.radgrip|Радиален грайфер|Radiální chapadlo|Radialgreifer|Radial gripper||Pinza radial|Préhenseur "
    "radial|Radijalna hvataljka|Radiális megfogó|Pinza radiale|180度開閉形グリッパ|방사형 그리퍼|Radialinis "
    "griebtuvas|Radiālais satvērējs|Radiaalgrijper|Chwytak promieniowy|Garra radial|Dispozitiv de prindere "
    "radial|Радиальный захват|Radiálne chápadlo|Radialno prijemalo|Radijalna hvataljka|Radyal "
    "tutucu|径向抓手|徑向夾爪|Pinça radial|Radiaalhaarats",
    "n.regulator|Регулатор на налягане|Regulátor tlaku|Druckregelventil|Pressure regulator||Regulador de "
    "presión|Régulateur de pression|Regulator tlaka|Nyomásszabályozó|Regolatore di pressione|レギュレータ|압력 "
    "조절기|Slėgio reguliatorius|Spiediena regulators|Drukregelaar|Zawór redukcyjny|Regulador de pressão|Regulator de "
    "presiune|Регулятор давления|Regulátor tlaku|Regulator tlaka|Regulator pritiska|Basınç "
    "regülatörü|减压阀|減壓閥|Regulador de pressió|Rõhuregulaator",
    "n.rodclevis|Вилка за щок|Vidlice|Gabelkopf|Rod clevis||Horquilla|Chape de tige|Viljuška "
    "klipnjače|Villafej|Forcella|ロッドクレビス|로드 클레비스|Kotos šakutė|Kāta "
    "dakša|Gaffelkop|Widełki|Forquilha|Furcă de tijă|Вилка штока|Vidlica|Vilica batnice|Viljuška klipnjače|Çatal "
    "başlık|杆端U型接头|桿端U型接頭|Forquilla|Kahvelpea",
    "n.rodeye|Ухо за щок|Kloubová hlavice|Gelenkkopf|Rod eye||Cabeza de rótula|Tête de tige|Zglobna "
    "glava|Csuklófej|Testa a snodo|ロッドアイ|로드 아이|Šarnyrinė galvutė|Šarnīra galva|Stangoog|Przegub|Olhal|Cap "
    "articulat|Шарнирная головка|Kĺbová hlavica|Zglobna glava|Zglobna glava|Mafsal "
    "başı|杆端鱼眼接头|桿端魚眼接頭|Ròtula|Liigendpea",
    "n.rodless|Безщоково линейно задвижване|Bezpístnicový lineární pohon|Kolbenstangenloser Linearantrieb|Rodless "
    "linear drive||Actuador lineal sin vástago|Vérin linéaire sans tige|Linearni pogon bez klipnjače|Dugattyúrúd "
    "nélküli lineáris hajtás|Attuatore lineare senza stelo|ロッドレスシリンダ|로드리스 리니어 액추에이터|Bekotė "
    "linijinė pavara|Lineārā piedziņa bez virzuļa kāta|Stangloze lineaire aandrijving|Beztłoczyskowy napęd "
    "liniowy|Atuador linear sem haste|Acționare liniară fără tijă|Бесштоковый линейный привод|Bezpiestnicový lineárny "
    "pohon|Linearni pogon brez batnice|Linearni pogon bez klipnjače|Kolsuz lineer "
    "tahrik|无杆直线驱动器|無桿直線驅動器|Actuador lineal sense tija|Kolvivarreta lineaarajam",
    "n.rollvalve|Разпределител с ролков лост|Ventil s kladičkou|Rollenhebelventil|Roller lever valve||Válvula de "
    "palanca con rodillo|Distributeur à galet|Ventil s polugom i kotačićem|Görgős karos szelep|Valvola a leva con "
    "rullo|ローラレバーバルブ|롤러 레버 밸브|Ritininės svirties vožtuvas|Rullīšu sviras vārsts|Rolhefboomventiel|Zawór "
    "z dźwignią rolkową|Válvula de alavanca com rolete|Supapă cu pârghie cu rolă|Клапан с роликовым рычагом|Ventil s "
    "kladkou|Ventil z ročico s kolesom|Ventil sa polugom i točkićem|Makaralı kollu valf|滚轮杠杆阀|滾輪槓桿閥|Vàlvula "
    "de palanca amb corró|Rullhoovaga ventiil",
    "n.rotaryvalve|Разпределител с въртящ се бутон|Ventil s otočným knoflíkem|Drehknopfventil|Rotary knob "
    "valve||Válvula de mando giratorio|Distributeur à bouton tournant|Ventil s okretnim gumbom|Forgógombos "
    "szelep|Valvola a manopola|ロータリノブバルブ|로터리 노브 밸브|Sukamosios rankenėlės vožtuvas|Grozāmās pogas "
    "vārsts|Draaiknopventiel|Zawór z pokrętłem|Válvula de botão giratório|Supapă cu buton rotativ|Клапан с поворотной "
    "ручкой|Ventil s otočným gombíkom|Ventil z vrtljivim gumbom|Ventil sa obrtnim dugmetom|Döner düğmeli "
    "valf|旋钮阀|旋鈕閥|Vàlvula de comandament giratori|Pöördnupuga ventiil",
    "n.roundcyl|Кръгъл цилиндър|Kruhový válec|Rundzylinder|Round cylinder||Cilindro redondo|Vérin rond|Okrugli "
    "cilindar|Kerek henger|Cilindro tondo|丸形シリンダ|원형 실린더|Apvalusis cilindras|Apaļais cilindrs|Ronde "
    "cilinder|Siłownik okrągły|Cilindro redondo|Cilindru rotund|Круглый цилиндр|Kruhový valec|Okrogli valj|Okrugli "
    "cilindar|Yuvarlak silindir|圆形气缸|圓形氣缸|Cilindre rodó|Ümarsilinder",
    "n.sealkit|Комплект бързоизносващи се части|Sada opotřebitelných dílů|Verschleißteilsatz|Wearing parts kit||Juego "
    "de piezas de desgaste|Kit de pièces d'usure|Komplet potrošnih dijelova|Kopóalkatrész-készlet|Kit parti soggette a "
    "usura|消耗品キット|소모품 키트|Dylančių dalių rinkinys|Nodilstošo detaļu komplekts|Set slijtdelen|Zestaw części "
    "eksploatacyjnych|Kit de peças de desgaste|Set de piese de uzură|Комплект быстроизнашивающихся деталей|Súprava "
    "opotrebiteľných dielov|Komplet obrabnih delov|Komplet potrošnih delova|Aşınma parçaları "
    "seti|易损件套件|易損件套件|Joc de peces de desgast|Kulumisosade komplekt",
    "n.semirot|Полуротационно задвижване|Kyvný pohon|Schwenkantrieb|Semi-rotary drive||Actuador giratorio|Vérin "
    "rotatif|Zakretni pogon|Lengőhajtás|Attuatore rotante|揺動アクチュエータ|요동 액추에이터|Sukamoji "
    "pavara|Pagrieziena piedziņa|Zwenkaandrijving|Napęd obrotowy|Atuador rotativo|Acționare rotativă|Неполноповоротный "
    "привод|Kyvný pohon|Zasučni pogon|Zakretni pogon|Döner tahrik|摆动气缸|擺動氣缸|Actuador giratori|Pöördajam",
    "n.sensorbracket|Монтажен комплект за сензор|Montážní sada snímače|Sensorhalter|Sensor mounting kit||Kit de "
    "fijación para sensor|Kit de fixation pour capteur|Montažni komplet senzora|Érzékelőtartó készlet|Kit di fissaggio "
    "sensore|センサ取付けキット|센서 장착 키트|Jutiklio montavimo rinkinys|Sensora montāžas "
    "komplekts|Sensorbevestigingsset|Zestaw montażowy czujnika|Kit de fixação de sensor|Kit de montaj senzor|Монтажный "
    "комплект датчика|Montážna súprava snímača|Montažni komplet senzorja|Montažni komplet senzora|Sensör montaj "
    "kiti|传感器安装套件|感測器安裝套件|Kit de fixació per a sensor|Anduri paigalduskomplekt",
    "n.servo|Серво мотор|Servomotor|Servomotor|Servo "
    "motor||Servomotor|Servomoteur|Servomotor|Szervomotor|Servomotore|サーボモータ|서보 "
    "모터|Servovariklis|Servomotors|Servomotor|Serwosilnik|Servomotor|Servomotor|Серводвигатель|Servomotor|Servomotor|"
    "Servo motor|Servo motor|伺服电机|伺服馬達|Servomotor|Servomootor",
    "n.shock|Амортисьор|Tlumič nárazů|Stoßdämpfer|Shock "
    "absorber||Amortiguador|Amortisseur|Amortizer|Lengéscsillapító|Ammortizzatore|ショックアブソーバ|쇼크 "
    "업소버|Amortizatorius|Amortizators|Schokdemper|Amortyzator|Amortecedor|Amortizor|Амортизатор|Tlmič "
    "nárazov|Blažilnik udarcev|Amortizer|Amortisör|缓冲器|緩衝器|Amortidor|Amortisaator",
    "n.shortcyl|Късоходов цилиндър|Krátkozdvihový válec|Kurzhubzylinder|Short-stroke cylinder||Cilindro de carrera "
    "corta|Vérin à course courte|Kratkohodni cilindar|Rövid löketű henger|Cilindro a corsa "
    "breve|ショートストロークシリンダ|단행정 실린더|Trumposios eigos cilindras|Īsgaitas "
    "cilindrs|Kortslagcilinder|Siłownik krótkoskokowy|Cilindro de curso curto|Cilindru cu cursă scurtă|Короткоходовой "
    "цилиндр|Krátkozdvihový valec|Kratkohodni valj|Kratkohodni cilindar|Kısa stroklu "
    "silindir|短行程气缸|短行程氣缸|Cilindre de cursa curta|Lühikäigusilinder",
    "n.silencer|Шумозаглушител|Tlumič hluku|Schalldämpfer|Silencer||Silenciador|Silencieux|Prigušivač "
    "zvuka|Hangtompító|Silenziatore|サイレンサ|소음기|Duslintuvas|Trokšņa "
    "slāpētājs|Geluiddemper|Tłumik|Silenciador|Amortizor de zgomot|Глушитель|Tlmič hluku|Dušilec zvoka|Prigušivač "
    "buke|Susturucu|消声器|消音器|Silenciador|Summuti",
    "n.softstart|Вентил за плавен пуск|Ventil pro pozvolný náběh|Befüllventil|Soft-start valve||Válvula de arranque "
    "progresivo|Démarreur progressif|Ventil za postupno punjenje|Lágyindító szelep|Valvola di avviamento "
    "progressivo|スロースタートバルブ|소프트 스타트 밸브|Švelniosios paleisties vožtuvas|Lēnās palaišanas "
    "vārsts|Soft-startventiel|Zawór łagodnego startu|Válvula de partida suave|Supapă de pornire lentă|Клапан плавного "
    "пуска|Ventil pozvoľného nábehu|Ventil za mehki zagon|Ventil za postepeno punjenje|Yumuşak başlatma "
    "valfi|缓启动阀|緩啟動閥|Vàlvula d'arrencada progressiva|Sujuva käivitusventiil",
    "n.solvalve|Електромагнитен разпределител|Elektromagnetický ventil|Magnetventil|Solenoid "
    "valve||Electroválvula|Électrodistributeur|Elektromagnetski ventil|Mágnesszelep|Elettrovalvola|電磁弁|솔레노이드 "
    "밸브|Elektromagnetinis vožtuvas|Elektromagnētiskais vārsts|Magneetventiel|Zawór elektromagnetyczny|Válvula "
    "solenoide|Electroventil|Электромагнитный клапан|Elektromagnetický ventil|Elektromagnetni ventil|Elektromagnetni "
    "ventil|Solenoid valf|电磁阀|電磁閥|Electrovàlvula|Magnetventiil",
    "n.spherical|Сферично ухо за щок|Kulový kloub|Gelenkkopf mit Kugelgelenk|Spherical rod eye||Rótula "
    "esférica|Rotule|Kuglasta zglobna glava|Gömbcsuklós fej|Testa a snodo sferico|球面ロッドアイ|구면 로드 "
    "아이|Sferinė šarnyrinė galvutė|Sfēriskā šarnīra galva|Kogelgewricht|Przegub kulowy|Terminal de rótula|Cap "
    "articulat sferic|Сферическая шарнирная головка|Guľový kĺb|Krogelna zglobna glava|Sferna zglobna glava|Küresel "
    "mafsal başı|球面鱼眼接头|球面魚眼接頭|Ròtula esfèrica|Kuulliigendpea",
    "n.spindleaxis|Шпинделна ос|Vřetenová osa|Spindelachse|Spindle axis||Eje de husillo|Axe à vis|Vretenasta os|Orsós "
    "tengely|Asse a vite|ボールねじ軸|스핀들 축|Sraigtinė ašis|Vārpstas ass|Spindelas|Oś z napędem śrubowym|Eixo de "
    "fuso|Axă cu șurub|Ось с винтовым приводом|Vretenová os|Vretenska os|Vretenasta osa|Vidalı eksen|丝杠轴|螺桿軸|Eix "
    "de fus|Spindeltelg",
    "n.stdcyl|Стандартен цилиндър|Normalizovaný válec|Normzylinder|Standard cylinder||Cilindro normalizado|Vérin "
    "normalisé|Standardni cilindar|Szabványos henger|Cilindro normalizzato|標準シリンダ|표준 실린더|Standartinis "
    "cilindras|Standarta cilindrs|Normcilinder|Siłownik znormalizowany|Cilindro normalizado|Cilindru "
    "standardizat|Стандартный цилиндр|Normalizovaný valec|Standardni valj|Standardni cilindar|Standart "
    "silindir|标准气缸|標準氣缸|Cilindre normalitzat|Standardsilinder",
    "n.stepper|Стъпков мотор|Krokový motor|Schrittmotor|Stepper motor||Motor paso a paso|Moteur pas à pas|Koračni "
    "motor|Léptetőmotor|Motore passo-passo|ステッピングモータ|스테핑 모터|Žingsninis variklis|Soļu "
    "motors|Stappenmotor|Silnik krokowy|Motor de passo|Motor pas cu pas|Шаговый двигатель|Krokový motor|Koračni "
    "motor|Koračni motor|Step motor|步进电机|步進馬達|Motor pas a pas|Sammmootor",
    "n.stopper|Стопер цилиндър|Zastavovací válec|Stopperzylinder|Stopper cylinder||Cilindro de tope|Vérin "
    "d'arrêt|Cilindar graničnik|Ütközőhenger|Cilindro d'arresto|ストッパシリンダ|스토퍼 실린더|Stabdymo "
    "cilindras|Aizturētāja cilindrs|Stopcilinder|Siłownik zatrzymujący|Cilindro batente|Cilindru opritor|Стопорный "
    "цилиндр|Zastavovací valec|Zaustavljalni valj|Cilindar graničnik|Durdurucu silindir|止动气缸|止動氣缸|Cilindre de "
    "topall|Stoppersilinder",
    "n.subbase|Основна плоча|Připojovací deska|Anschlussplatte|Manifold sub-base||Placa base|Embase|Priključna "
    "ploča|Csatlakozólap|Sottobase|マニホールドベース|매니폴드 서브베이스|Jungiamoji plokštė|Pieslēguma "
    "plātne|Aansluitplaat|Płyta przyłączeniowa|Placa de base|Placă de bază|Присоединительная плита|Pripojovacia "
    "doska|Priključna plošča|Priključna ploča|Bağlantı plakası|底板|底板|Placa base|Ühendusplaat",
    "n.suc|Комбинация за подготовка на въздуха|Kombinace jednotek úpravy vzduchu|Wartungsgerätekombination|Service "
    "unit combination||Combinación de unidades de mantenimiento|Combinaison d'unités de traitement|Kombinacija "
    "jedinica za pripremu zraka|Levegőelőkészítő kombináció|Combinazione di gruppi trattamento "
    "aria|エアサービスユニット組合せ|공기 처리 유닛 조합|Oro paruošimo blokų derinys|Gaisa sagatavošanas bloku "
    "kombinācija|Combinatie verzorgingseenheden|Zespół przygotowania powietrza|Combinação de unidades de "
    "conservação|Combinație de unități de preparare|Комбинация блоков подготовки воздуха|Kombinácia jednotiek úpravy "
    "vzduchu|Kombinacija enot za pripravo zraka|Kombinacija jedinica za pripremu vazduha|Şartlandırıcı "
    "kombinasyonu|气源处理组合|氣源處理組合|Combinació d'unitats de manteniment|Hooldusseadmete kombinatsioon",
    "n.sucup|Вакуумна чашка|Přísavka|Sauggreifer|Suction cup||Ventosa|Ventouse|Vakuumska "
    "hvataljka|Szívókorong|Ventosa|真空パッド|진공 "
    "패드|Siurbtukas|Piesūceknis|Zuignap|Przyssawka|Ventosa|Ventuză|Вакуумная присоска|Prísavka|Vakuumska prisesna "
    "čaša|Vakuumska pipeta|Vakum vantuzu|真空吸盘|真空吸盤|Ventosa|Imik",
    "n.swivelmount|Въртящо се закрепване|Otočné upevnění|Schwenkbefestigung|Swivel mounting||Fijación "
    "basculante|Fixation oscillante|Zakretni nosač|Lengő rögzítés|Fissaggio oscillante|揺動金具|스위블 "
    "마운팅|Pasukamasis tvirtinimas|Grozāmais stiprinājums|Zwenkbevestiging|Mocowanie wahliwe|Fixação "
    "basculante|Fixare oscilantă|Качающееся крепление|Otočné upevnenie|Vrtljiva pritrditev|Zakretni nosač|Mafsallı "
    "bağlantı|摆动安装件|擺動安裝件|Fixació basculant|Pöördkinnitus",
    "n.threepgrip|Тритактов грайфер|Tříčelisťové chapadlo|Dreipunktgreifer|Three-point gripper||Pinza de tres "
    "puntos|Préhenseur trois points|Hvataljka s tri točke|Hárompontos megfogó|Pinza a tre punte|3爪グリッパ|3점 "
    "그리퍼|Trijų taškų griebtuvas|Trīspunktu satvērējs|Driepuntsgrijper|Chwytak trójpunktowy|Garra de três "
    "pontos|Dispozitiv de prindere în trei puncte|Трёхточечный захват|Trojčeľusťové chápadlo|Tritočkovno "
    "prijemalo|Hvataljka sa tri tačke|Üç noktalı tutucu|三点抓手|三點夾爪|Pinça de tres punts|Kolmpunkthaarats",
    "n.thrfitting|Резбов фитинг|Šroubení|Schraubverbinder|Threaded fitting||Racor roscado|Raccord fileté|Navojni "
    "priključak|Menetes csatlakozó|Raccordo filettato|ねじ継手|나사 피팅|Sriegiuotoji jungtis|Vītņotais "
    "savienotājs|Schroefkoppeling|Złączka gwintowana|Conexão roscada|Racord filetat|Резьбовой фитинг|Skrutkovacia "
    "spojka|Navojni priključek|Navojni priključak|Dişli rakor|螺纹接头|螺紋接頭|Racor roscat|Keermeliitmik",
    "n.tierodcyl|Цилиндър с обтегачи|Válec se stahovacími tyčemi|Zuganker-Zylinder|Tie-rod cylinder||Cilindro con "
    "tirantes|Vérin à tirants|Cilindar sa zateznim šipkama|Húzórudas henger|Cilindro a "
    "tiranti|タイロッドシリンダ|타이로드 실린더|Cilindras su įtempimo strypais|Cilindrs ar "
    "savilcējstieņiem|Trekstangcilinder|Siłownik ze ściągami|Cilindro com tirantes|Cilindru cu tiranți|Цилиндр со "
    "стяжками|Valec so sťahovacími tyčami|Valj z veznimi palicami|Cilindar sa zateznim šipkama|Gergi çubuklu "
    "silindir|拉杆气缸|拉桿氣缸|Cilindre amb tirants|Tõmbvarrastega silinder",
    "n.togglevalve|Разпределител с превключвател|Ventil s páčkovým přepínačem|Kipphebelventil|Toggle lever "
    "valve||Válvula de palanca basculante|Distributeur à levier basculant|Ventil s preklopnom polugom|Billenőkaros "
    "szelep|Valvola a levetta|トグルレバーバルブ|토글 레버 밸브|Perjungiamosios svirties vožtuvas|Pārslēdzamas sviras "
    "vārsts|Tuimelschakelaarventiel|Zawór z dźwignią przełączaną|Válvula de alavanca basculante|Supapă cu pârghie "
    "basculantă|Клапан с перекидным рычагом|Ventil s páčkovým prepínačom|Ventil s preklopno ročico|Ventil sa "
    "preklopnom polugom|Devirme kollu valf|拨动杆阀|撥動桿閥|Vàlvula de palanca basculant|Lülitushoovaga ventiil",
    "n.trunnion|Шарнирно закрепване на средата|Čepové upevnění|Schwenkzapfen|Trunnion mounting||Fijación por "
    "muñón|Tourillon|Nosač s osovinama|Csapos rögzítés|Perno oscillante|トラニオン金具|트러니언 마운팅|Cepinis "
    "tvirtinimas|Tapas stiprinājums|Scharniertap|Czop wahliwy|Munhão|Fixare cu pivoți|Цапфовое крепление|Čapové "
    "upevnenie|Pritrditev z zatiči|Nosač sa osovinicama|Muylu bağlantı|耳轴安装件|耳軸安裝件|Fixació per "
    "munyó|Tihvtkinnitus",
    "n.tubing|Пластмасов маркуч|Plastová hadice|Kunststoffschlauch|Plastic tubing||Tubo de plástico|Tube en "
    "plastique|Plastična cijev|Műanyag tömlő|Tubo in plastica|樹脂チューブ|플라스틱 튜브|Plastikinė žarna|Plastmasas "
    "šļūtene|Kunststof slang|Przewód z tworzywa sztucznego|Tubo plástico|Furtun din material plastic|Пластиковый "
    "шланг|Plastová hadica|Plastična cev|Plastično crevo|Plastik hortum|塑料气管|塑膠氣管|Tub de plàstic|Plastvoolik",
    "n.twincyl|Двубутален цилиндър|Dvoupístový válec|Doppelkolbenzylinder|Twin-piston cylinder||Cilindro de doble "
    "émbolo|Vérin à double piston|Dvoklipni cilindar|Kettős dugattyús henger|Cilindro a doppio "
    "pistone|ツインピストンシリンダ|트윈 피스톤 실린더|Dvistūmoklis cilindras|Divvirzuļu "
    "cilindrs|Dubbelzuigercilinder|Siłownik dwutłokowy|Cilindro de duplo êmbolo|Cilindru cu piston dublu|Двухпоршневой "
    "цилиндр|Dvojpiestový valec|Dvobatni valj|Dvoklipni cilindar|Çift pistonlu silindir|双活塞气缸|雙活塞氣缸|Cilindre "
    "de doble èmbol|Kaksikkolbiga silinder",
    "n.vacgauge|Вакуумметър|Vakuometr|Vakuummeter|Vacuum "
    "gauge||Vacuómetro|Vacuomètre|Vakuummetar|Vákuummérő|Vacuometro|真空計|진공계|Vakuummetras|Vakuummetrs|Vacuümmeter|"
    "Wakuometr|Vacuômetro|Vacuumetru|Вакуумметр|Vákuometer|Vakuummeter|Vakuummetar|Vakummetre|真空表|真空錶|Vacuòmetre|"
    "Vaakummeeter",
    "n.vacgen|Вакуумен ежектор|Generátor vakua|Vakuumsaugdüse|Vacuum generator||Generador de vacío|Générateur de "
    "vide|Generator vakuuma|Vákuumfúvóka|Generatore di vuoto|真空エジェクタ|진공 이젝터|Vakuumo generatorius|Vakuuma "
    "ģenerators|Vacuümgenerator|Generator podciśnienia|Gerador de vácuo|Generator de vid|Вакуумный эжектор|Generátor "
    "vákua|Generator vakuuma|Generator vakuuma|Vakum jeneratörü|真空发生器|真空產生器|Generador de "
    "buit|Vaakumgeneraator",
    "n.vacsensor|Вакуумен сензор|Snímač vakua|Vakuumsensor|Vacuum sensor||Sensor de vacío|Capteur de vide|Senzor "
    "vakuuma|Vákuumérzékelő|Sensore di vuoto|真空センサ|진공 센서|Vakuumo jutiklis|Vakuuma "
    "sensors|Vacuümsensor|Czujnik podciśnienia|Sensor de vácuo|Senzor de vid|Датчик вакуума|Snímač vákua|Senzor "
    "vakuuma|Senzor vakuuma|Vakum sensörü|真空传感器|真空感測器|Sensor de buit|Vaakumandur",
    "n.vterm|Вентилен остров|Ventilový terminál|Ventilinsel|Valve terminal||Terminal de válvulas|Terminal de "
    "distributeurs|Ventilski otok|Szelepsziget|Unità di valvole|バルブターミナル|밸브 터미널|Vožtuvų terminalas|Vārstu "
    "terminālis|Ventieleiland|Wyspa zaworowa|Terminal de válvulas|Terminal de supape|Пневмоостров|Ventilový "
    "terminál|Ventilski otok|Ventilsko ostrvo|Valf adası|阀岛|閥島|Terminal de vàlvules|Ventiiliterminal",
    "n.vtezacc|Компоненти за вентилни острови|Komponenty ventilových terminálů|Ventilinselkomponenten|Valve terminal "
    "components||Componentes para terminales de válvulas|Composants de terminaux de distributeurs|Komponente "
    "ventilskih otoka|Szelepsziget-alkatrészek|Componenti per unità di valvole|バルブターミナル部品|밸브 터미널 "
    "구성품|Vožtuvų terminalo komponentai|Vārstu termināļa komponenti|Ventieleilandcomponenten|Komponenty wysp "
    "zaworowych|Componentes para terminais de válvulas|Componente pentru terminale de supape|Компоненты "
    "пневмоостровов|Komponenty ventilových terminálov|Komponente ventilskih otokov|Komponente ventilskih ostrva|Valf "
    "adası bileşenleri|阀岛组件|閥島組件|Components per a terminals de vàlvules|Ventiiliterminali komponendid",
    nullptr,
};

} // namespace catgen

// Names of the tree categories and groups, and the words of tree labels.
// One row per term: key, then the texts in the order of the Lang enumeration (Bulgarian … Chinese
// traditional, Catalan, Estonian); an empty United-States English field repeats the English
// text, and a row with a single text is the same in every language.
namespace catgen {

// Each row is one string, formed by joining the adjacent literals before its comma, so a missing
// comma would silently merge two rows into one. Split on '|', the t.size row gives 28 fields: the
// key and 27 texts, with the fifth text empty. The rows run in ascending key order, and the
// nullptr entry marks the end, so a reader can walk the array without a separate count. The extern
// is needed because a const array at namespace scope would otherwise have internal linkage and be
// invisible to other files.
extern const char* const VocabularyTree[] = {
    "c.accessories|Принадлежности|Příslušenství|Zubehör|Accessories||Accesorios|Accessoires|Pribor|Tartozékok|"
    "Accessori|アクセサリ|액세서리|Priedai|Piederumi|Toebehoren|Akcesoria|Acessórios|Accesorii|Принадлежности|"
    "Príslušenstvo|Pribor|Pribor|Aksesuarlar|附件|附件|Accessoris|Tarvikud",
    "c.airprep|Подготовка на сгъстения въздух|Úprava stlačeného vzduchu|Druckluftaufbereitung|Compressed air "
    "preparation||Preparación del aire comprimido|Traitement de l'air comprimé|Priprema stlačenog zraka|Sűrített "
    "levegő előkészítése|Trattamento dell'aria compressa|圧縮空気調質機器|압축 공기 처리|Suslėgtojo oro "
    "paruošimas|Saspiestā gaisa sagatavošana|Persluchtverzorging|Przygotowanie sprężonego powietrza|Tratamento de ar "
    "comprimido|Prepararea aerului comprimat|Подготовка сжатого воздуха|Úprava stlačeného vzduchu|Priprava stisnjenega "
    "zraka|Priprema komprimovanog vazduha|Basınçlı hava hazırlama|气源处理|氣源處理|Preparació de l'aire "
    "comprimit|Suruõhu ettevalmistus",
    "c.control|Контролери и софтуер|Řídicí systémy a software|Steuerungen und Software|Controllers and "
    "software||Controladores y software|Contrôleurs et logiciels|Upravljači i softver|Vezérlők és "
    "szoftverek|Controllori e software|コントローラとソフトウェア|컨트롤러 및 소프트웨어|Valdikliai ir programinė "
    "įranga|Kontrolleri un programmatūra|Besturingen en software|Sterowniki i oprogramowanie|Controladores e "
    "software|Controlere și software|Контроллеры и программное обеспечение|Riadiace systémy a softvér|Krmilniki in "
    "programska oprema|Kontroleri i softver|Kontrolörler ve yazılım|控制器和软件|控制器和軟體|Controladors i "
    "programari|Kontrollerid ja tarkvara",
    "c.drives|Пневматични задвижвания|Pneumatické pohony|Pneumatische Antriebe|Pneumatic drives||Actuadores "
    "neumáticos|Actionneurs pneumatiques|Pneumatski pogoni|Pneumatikus hajtások|Attuatori "
    "pneumatici|空気圧アクチュエータ|공압 액추에이터|Pneumatinės pavaros|Pneimatiskās piedziņas|Pneumatische "
    "aandrijvingen|Napędy pneumatyczne|Atuadores pneumáticos|Acționări pneumatice|Пневматические приводы|Pneumatické "
    "pohony|Pnevmatični pogoni|Pneumatski pogoni|Pnömatik tahrikler|气动驱动器|氣動驅動器|Actuadors "
    "pneumàtics|Pneumaatilised ajamid",
    "c.edrives|Електрически задвижвания|Elektrické pohony|Elektrische Antriebe|Electric drives||Actuadores "
    "eléctricos|Actionneurs électriques|Električni pogoni|Elektromos hajtások|Attuatori "
    "elettrici|電動アクチュエータ|전동 액추에이터|Elektrinės pavaros|Elektriskās piedziņas|Elektrische "
    "aandrijvingen|Napędy elektryczne|Atuadores elétricos|Acționări electrice|Электрические приводы|Elektrické "
    "pohony|Električni pogoni|Električni pogoni|Elektrikli tahrikler|电驱动器|電驅動器|Actuadors "
    "elèctrics|Elektrilised ajamid",
    "c.grippers|Грайфери|Chapadla|Greifer|Grippers||Pinzas|Préhenseurs|Hvataljke|Megfogók|Pinze|グリッパ|그리퍼|"
    "Griebtuvai|Satvērēji|Grijpers|Chwytaki|Garras|Dispozitive de "
    "prindere|Захваты|Chápadlá|Prijemala|Hvataljke|Tutucular|抓手|夾爪|Pinces|Haaratsid",
    "c.process|Автоматизация на процеси|Procesní automatizace|Prozessautomation|Process automation||Automatización de "
    "procesos|Automatisation des process|Procesna automatizacija|Folyamatautomatizálás|Automazione di "
    "processo|プロセスオートメーション|프로세스 자동화|Procesų automatizavimas|Procesu "
    "automatizācija|Procesautomatisering|Automatyzacja procesów|Automação de processos|Automatizarea "
    "proceselor|Автоматизация процессов|Procesná automatizácia|Procesna avtomatizacija|Procesna automatizacija|Proses "
    "otomasyonu|过程自动化|製程自動化|Automatització de processos|Protsessiautomaatika",
    "c.sensors|Сензори|Senzory|Sensoren|Sensors||Sensores|Capteurs|Senzori|Érzékelők|Sensori|センサ|센서|Jutikliai|"
    "Sensori|Sensoren|Czujniki|Sensores|Senzori|Датчики|Snímače|Senzorji|Senzori|Sensörler|传感器|感測器|Sensors|"
    "Andurid",
    "c.tubing|Маркучи и фитинги|Hadice a šroubení|Schläuche und Verbindungstechnik|Tubing and fittings||Tubos y "
    "racores|Tubes et raccords|Cijevi i priključci|Tömlők és csatlakozók|Tubi e raccordi|チューブと継手|튜브 및 "
    "피팅|Žarnos ir jungtys|Šļūtenes un savienotāji|Slangen en koppelingen|Przewody i złączki|Tubos e "
    "conexões|Furtunuri și racorduri|Шланги и фитинги|Hadice a spojky|Cevi in priključki|Creva i priključci|Hortumlar "
    "ve rakorlar|气管和接头|氣管和接頭|Tubs i racors|Voolikud ja liitmikud",
    "c.vacuum|Вакуумна техника|Vakuová technika|Vakuumtechnik|Vacuum technology||Técnica de vacío|Technique du "
    "vide|Vakuumska tehnika|Vákuumtechnika|Tecnica del vuoto|真空機器|진공 기술|Vakuumo technika|Vakuuma "
    "tehnika|Vacuümtechniek|Technika próżniowa|Tecnologia de vácuo|Tehnica vidului|Вакуумная техника|Vákuová "
    "technika|Vakuumska tehnika|Vakuumska tehnika|Vakum teknolojisi|真空技术|真空技術|Tècnica de buit|Vaakumtehnika",
    "c.valves|Разпределители|Ventily|Ventile|Valves||Válvulas|Distributeurs|Ventili|Szelepek|Valvole|バルブ|밸브|"
    "Vožtuvai|Vārsti|Ventielen|Zawory|Válvulas|Supape|Клапаны|Ventily|Ventili|Ventili|Valfler|阀|閥|Vàlvules|Ventiilid",
    "c.vterm|Вентилни острови|Ventilové terminály|Ventilinseln|Valve terminals||Terminales de válvulas|Terminaux de "
    "distributeurs|Ventilski otoci|Szelepszigetek|Unità di valvole|バルブターミナル|밸브 터미널|Vožtuvų "
    "terminalai|Vārstu termināļi|Ventieleilanden|Wyspy zaworowe|Terminais de válvulas|Terminale de "
    "supape|Пневмоострова|Ventilové terminály|Ventilski otoki|Ventilska ostrva|Valf adaları|阀岛|閥島|Terminals de "
    "vàlvules|Ventiiliterminalid",
    "g.cables|Свързващи кабели|Propojovací kabely|Verbindungsleitungen|Connecting cables||Cables de conexión|Câbles de "
    "liaison|Spojni kabeli|Csatlakozókábelek|Cavi di collegamento|接続ケーブル|연결 케이블|Jungiamieji "
    "kabeliai|Savienojuma kabeļi|Verbindingskabels|Przewody połączeniowe|Cabos de conexão|Cabluri de "
    "conectare|Соединительные кабели|Prepojovacie káble|Povezovalni kabli|Spojni kablovi|Bağlantı "
    "kabloları|连接电缆|連接電纜|Cables de connexió|Ühenduskaablid",
    "g.compcyl|Компактни цилиндри|Kompaktní válce|Kompaktzylinder|Compact cylinders||Cilindros compactos|Vérins "
    "compacts|Kompaktni cilindri|Kompakt hengerek|Cilindri compatti|コンパクトシリンダ|컴팩트 실린더|Kompaktiniai "
    "cilindrai|Kompaktie cilindri|Compacte cilinders|Siłowniki kompaktowe|Cilindros compactos|Cilindri "
    "compacți|Компактные цилиндры|Kompaktné valce|Kompaktni valji|Kompaktni cilindri|Kompakt "
    "silindirler|紧凑型气缸|緊湊型氣缸|Cilindres compactes|Kompaktsilindrid",
    "g.controllers|Контролери|Řídicí "
    "jednotky|Steuerungen|Controllers||Controladores|Contrôleurs|Upravljači|Vezérlők|Controllori|コントローラ|컨트롤러|"
    "Valdikliai|Kontrolleri|Besturingen|Sterowniki|Controladores|Controlere|Контроллеры|Riadiace "
    "jednotky|Krmilniki|Kontroleri|Kontrolörler|控制器|控制器|Controladors|Kontrollerid",
    "g.eaxes|Електрически оси|Elektrické osy|Elektrische Achsen|Electric axes||Ejes eléctricos|Axes "
    "électriques|Električne osi|Elektromos tengelyek|Assi elettrici|電動軸|전동 축|Elektrinės ašys|Elektriskās "
    "asis|Elektrische assen|Osie elektryczne|Eixos elétricos|Axe electrice|Электрические оси|Elektrické osi|Električne "
    "osi|Električne ose|Elektrikli eksenler|电动轴|電動軸|Eixos elèctrics|Elektrilised teljed",
    "g.ecyl|Електрически цилиндри|Elektrické válce|Elektrozylinder|Electric cylinders||Cilindros eléctricos|Vérins "
    "électriques|Električni cilindri|Elektromos hengerek|Cilindri elettrici|電動シリンダ|전동 실린더|Elektriniai "
    "cilindrai|Elektriskie cilindri|Elektrische cilinders|Siłowniki elektryczne|Cilindros elétricos|Cilindri "
    "electrici|Электроцилиндры|Elektrické valce|Električni valji|Električni cilindri|Elektrikli "
    "silindirler|电缸|電缸|Cilindres elèctrics|Elektrisilindrid",
    "g.fittings|Бързи и резбови фитинги|Nástrčná a šroubovací šroubení|Steck- und Schraubverbinder|Push-in and "
    "threaded fittings||Racores rápidos y roscados|Raccords instantanés et filetés|Utični i navojni "
    "priključci|Dugaszolható és menetes csatlakozók|Raccordi istantanei e filettati|ワンタッチ継手とねじ継手|원터치 "
    "피팅 및 나사 피팅|Įkišamosios ir sriegiuotos jungtys|Spraudņu un vītņotie savienotāji|Insteek- en "
    "schroefkoppelingen|Złączki wtykowe i gwintowane|Conexões instantâneas e roscadas|Racorduri rapide și "
    "filetate|Быстроразъёмные и резьбовые фитинги|Nástrčné a skrutkovacie spojky|Vtični in navojni priključki|Utični i "
    "navojni priključci|Geçmeli ve dişli rakorlar|快插接头和螺纹接头|快插接頭和螺紋接頭|Racors ràpids i "
    "roscats|Pistik- ja keermeliitmikud",
    "g.flowctl|Дросели и възвратни вентили|Škrticí a zpětné ventily|Drossel- und Sperrventile|Flow control and "
    "non-return valves||Válvulas de estrangulación y antirretorno|Limiteurs de débit et clapets anti-retour|Prigušni i "
    "nepovratni ventili|Fojtó- és visszacsapó szelepek|Regolatori di flusso e valvole di non "
    "ritorno|流量制御弁と逆止弁|유량 제어 밸브 및 체크 밸브|Droseliniai ir atbuliniai vožtuvai|Droseļvārsti un "
    "pretvārsti|Smoor- en terugslagventielen|Zawory dławiące i zwrotne|Válvulas reguladoras de fluxo e de "
    "retenção|Drosele și supape de sens|Дроссели и обратные клапаны|Škrtiace a spätné ventily|Dušilni in protipovratni "
    "ventili|Prigušni i nepovratni ventili|Akış kontrol ve çek valfler|节流阀和单向阀|節流閥和單向閥|Vàlvules "
    "d'estrangulació i antiretorn|Drossel- ja tagasilöögiklapid",
    "g.grippers|Механични грайфери|Mechanická chapadla|Mechanische Greifer|Mechanical grippers||Pinzas "
    "mecánicas|Préhenseurs mécaniques|Mehaničke hvataljke|Mechanikus megfogók|Pinze "
    "meccaniche|メカニカルグリッパ|기계식 그리퍼|Mechaniniai griebtuvai|Mehāniskie satvērēji|Mechanische "
    "grijpers|Chwytaki mechaniczne|Garras mecânicas|Dispozitive de prindere mecanice|Механические захваты|Mechanické "
    "chápadlá|Mehanska prijemala|Mehaničke hvataljke|Mekanik tutucular|机械抓手|機械夾爪|Pinces "
    "mecàniques|Mehaanilised haaratsid",
    "g.indsens|Индуктивни сензори|Indukční snímače|Induktive Sensoren|Inductive sensors||Sensores inductivos|Capteurs "
    "inductifs|Induktivni senzori|Induktív érzékelők|Sensori induttivi|誘導形センサ|유도형 센서|Indukciniai "
    "jutikliai|Induktīvie sensori|Inductieve sensoren|Czujniki indukcyjne|Sensores indutivos|Senzori "
    "inductivi|Индуктивные датчики|Indukčné snímače|Induktivni senzorji|Induktivni senzori|Endüktif "
    "sensörler|电感式传感器|電感式感測器|Sensors inductius|Induktiivandurid",
    "g.manvalves|Ръчно и механично задействани разпределители|Ručně a mechanicky ovládané ventily|Hand- und mechanisch "
    "betätigte Ventile|Manually and mechanically operated valves||Válvulas de accionamiento manual y "
    "mecánico|Distributeurs à commande manuelle et mécanique|Ručno i mehanički upravljani ventili|Kézi és mechanikus "
    "működtetésű szelepek|Valvole ad azionamento manuale e meccanico|手動・機械式バルブ|수동 및 기계식 밸브|Rankiniai "
    "ir mechaniniai vožtuvai|Manuāli un mehāniski vadāmi vārsti|Handbediende en mechanisch bediende ventielen|Zawory "
    "sterowane ręcznie i mechanicznie|Válvulas de acionamento manual e mecânico|Supape acționate manual și "
    "mecanic|Клапаны с ручным и механическим управлением|Ručne a mechanicky ovládané ventily|Ročno in mehansko "
    "krmiljeni ventili|Ručno i mehanički upravljani ventili|Elle ve mekanik kumandalı "
    "valfler|手动和机械控制阀|手動和機械控制閥|Vàlvules d'accionament manual i mecànic|Käsi- ja mehaaniliselt "
    "juhitavad ventiilid",
    "g.motors|Мотори и контролери|Motory a řídicí jednotky|Motoren und Controller|Motors and controllers||Motores y "
    "controladores|Moteurs et contrôleurs|Motori i upravljači|Motorok és vezérlők|Motori e "
    "controllori|モータとコントローラ|모터 및 컨트롤러|Varikliai ir valdikliai|Motori un kontrolleri|Motoren en "
    "regelaars|Silniki i sterowniki|Motores e controladores|Motoare și controlere|Двигатели и контроллеры|Motory a "
    "riadiace jednotky|Motorji in krmilniki|Motori i kontroleri|Motorlar ve "
    "kontrolörler|电机和控制器|馬達和控制器|Motors i controladors|Mootorid ja kontrollerid",
    "g.mountings|Крепежни елементи и монтажни комплекти|Upevňovací prvky a montážní sady|Befestigungen und "
    "Montagebausätze|Mountings and mounting kits||Fijaciones y kits de montaje|Fixations et kits de montage|Pričvrsni "
    "elementi i montažni kompleti|Rögzítőelemek és szerelőkészletek|Fissaggi e kit di "
    "montaggio|取付け金具と取付けキット|장착 부품 및 장착 키트|Tvirtinimo elementai ir montavimo "
    "rinkiniai|Stiprinājumi un montāžas komplekti|Bevestigingen en montagesets|Mocowania i zestawy montażowe|Fixações "
    "e kits de montagem|Elemente de fixare și kituri de montaj|Крепления и монтажные комплекты|Upevňovacie prvky a "
    "montážne súpravy|Pritrdilni elementi in montažni kompleti|Pričvrsni elementi i montažni kompleti|Bağlantı "
    "elemanları ve montaj kitleri|安装件和安装套件|安裝件和安裝套件|Fixacions i kits de muntatge|Kinnitused ja "
    "paigalduskomplektid",
    "g.pressctl|Регулатори на налягане и манометри|Regulátory tlaku a manometry|Druckregler und Manometer|Pressure "
    "regulators and gauges||Reguladores de presión y manómetros|Régulateurs de pression et manomètres|Regulatori tlaka "
    "i manometri|Nyomásszabályozók és manométerek|Regolatori di pressione e manometri|減圧弁と圧力計|압력 조절기 및 "
    "압력계|Slėgio reguliatoriai ir manometrai|Spiediena regulatori un manometri|Drukregelaars en manometers|Zawory "
    "redukcyjne i manometry|Reguladores de pressão e manômetros|Regulatoare de presiune și manometre|Регуляторы "
    "давления и манометры|Regulátory tlaku a manometre|Regulatorji tlaka in manometri|Regulatori pritiska i "
    "manometri|Basınç regülatörleri ve manometreler|调压阀和压力表|調壓閥和壓力錶|Reguladors de pressió i "
    "manòmetres|Rõhuregulaatorid ja manomeetrid",
    "g.pressens|Сензори за налягане и дебит|Snímače tlaku a průtoku|Druck- und Durchflusssensoren|Pressure and flow "
    "sensors||Sensores de presión y caudal|Capteurs de pression et de débit|Senzori tlaka i protoka|Nyomás- és "
    "áramlásérzékelők|Sensori di pressione e di portata|圧力センサと流量センサ|압력 및 유량 센서|Slėgio ir srauto "
    "jutikliai|Spiediena un plūsmas sensori|Druk- en debietsensoren|Czujniki ciśnienia i przepływu|Sensores de pressão "
    "e de vazão|Senzori de presiune și debit|Датчики давления и расхода|Snímače tlaku a prietoku|Senzorji tlaka in "
    "pretoka|Senzori pritiska i protoka|Basınç ve akış sensörleri|压力和流量传感器|壓力和流量感測器|Sensors de pressió "
    "i cabal|Rõhu- ja vooluandurid",
    "g.procvalves|Процесни клапани и задвижвания|Procesní ventily a pohony|Prozessventile und Antriebe|Process valves "
    "and actuators||Válvulas de proceso y actuadores|Vannes de process et actionneurs|Procesni ventili i "
    "pogoni|Folyamatszelepek és hajtások|Valvole di processo e attuatori|プロセスバルブとアクチュエータ|프로세스 밸브 "
    "및 액추에이터|Proceso vožtuvai ir pavaros|Procesa vārsti un piedziņas|Procesafsluiters en aandrijvingen|Zawory "
    "procesowe i napędy|Válvulas de processo e atuadores|Robinete de proces și acționări|Технологическая арматура и "
    "приводы|Procesné ventily a pohony|Procesni ventili in pogoni|Procesni ventili i pogoni|Proses valfleri ve "
    "aktüatörler|过程阀门和执行器|製程閥門和致動器|Vàlvules de procés i actuadors|Protsessiventiilid ja ajamid",
    "g.proxsw|Сензори за близост|Snímače polohy|Näherungsschalter|Proximity switches||Detectores de "
    "proximidad|Capteurs de proximité|Senzori blizine|Közelítéskapcsolók|Sensori di prossimità|近接スイッチ|근접 "
    "스위치|Artumo jungikliai|Tuvuma slēdži|Naderingsschakelaars|Czujniki zbliżeniowe|Sensores de proximidade|Senzori "
    "de proximitate|Датчики положения|Snímače polohy|Približevalna stikala|Senzori blizine|Yaklaşım "
    "sensörleri|接近开关|接近開關|Detectors de proximitat|Lähedusandurid",
    "g.rodless|Безщокови задвижвания|Bezpístnicové pohony|Kolbenstangenlose Antriebe|Rodless drives||Actuadores sin "
    "vástago|Actionneurs sans tige|Pogoni bez klipnjače|Dugattyúrúd nélküli hajtások|Attuatori senza "
    "stelo|ロッドレスアクチュエータ|로드리스 액추에이터|Bekočiai pavaros|Piedziņas bez virzuļa kāta|Stangloze "
    "aandrijvingen|Napędy beztłoczyskowe|Atuadores sem haste|Acționări fără tijă|Бесштоковые приводы|Bezpiestnicové "
    "pohony|Pogoni brez batnice|Pogoni bez klipnjače|Kolsuz tahrikler|无杆驱动器|無桿驅動器|Actuadors sense "
    "tija|Kolvivarreta ajamid",
    "g.rotary|Полуротационни задвижвания|Kyvné pohony|Schwenkantriebe|Semi-rotary drives||Actuadores giratorios|Vérins "
    "rotatifs|Zakretni pogoni|Lengőhajtások|Attuatori rotanti|揺動アクチュエータ|요동 액추에이터|Sukamosios "
    "pavaros|Pagrieziena piedziņas|Zwenkaandrijvingen|Napędy obrotowe|Atuadores rotativos|Acționări "
    "rotative|Неполноповоротные приводы|Kyvné pohony|Zasučni pogoni|Zakretni pogoni|Döner "
    "tahrikler|摆动驱动器|擺動驅動器|Actuadors giratoris|Pöördajamid",
    "g.roundcyl|Кръгли цилиндри|Kruhové válce|Rundzylinder|Round cylinders||Cilindros redondos|Vérins ronds|Okrugli "
    "cilindri|Kerek hengerek|Cilindri tondi|丸形シリンダ|원형 실린더|Apvalūs cilindrai|Apaļie cilindri|Ronde "
    "cilinders|Siłowniki okrągłe|Cilindros redondos|Cilindri rotunzi|Круглые цилиндры|Kruhové valce|Okrogli "
    "valji|Okrugli cilindri|Yuvarlak silindirler|圆形气缸|圓形氣缸|Cilindres rodons|Ümarsilindrid",
    "g.servunits|Блокове за подготовка на въздуха|Jednotky úpravy vzduchu|Wartungsgeräte|Service units||Unidades de "
    "mantenimiento|Unités de traitement de l'air|Jedinice za pripremu zraka|Levegőelőkészítő egységek|Gruppi "
    "trattamento aria|エアサービスユニット|공기 처리 유닛|Oro paruošimo blokai|Gaisa sagatavošanas "
    "bloki|Verzorgingseenheden|Zespoły przygotowania powietrza|Unidades de conservação|Unități de preparare a "
    "aerului|Блоки подготовки воздуха|Jednotky úpravy vzduchu|Enote za pripravo zraka|Jedinice za pripremu "
    "vazduha|Şartlandırıcılar|气源处理单元|氣源處理單元|Unitats de manteniment|Hooldusseadmed",
    "g.shock|Амортисьори и стопери|Tlumiče nárazů a zastavovací válce|Stoßdämpfer und Stopper|Shock absorbers and "
    "stoppers||Amortiguadores y topes|Amortisseurs et butées|Amortizeri i graničnici|Lengéscsillapítók és "
    "ütközők|Ammortizzatori e arresti|ショックアブソーバとストッパ|쇼크 업소버 및 스토퍼|Amortizatoriai ir "
    "stabdikliai|Amortizatori un aizturētāji|Schokdempers en stoppers|Amortyzatory i ograniczniki|Amortecedores e "
    "batentes|Amortizoare și opritoare|Амортизаторы и стопоры|Tlmiče nárazov a zastavovacie valce|Blažilniki udarcev "
    "in omejevalniki|Amortizeri i graničnici|Amortisörler ve durdurucular|缓冲器和止动器|緩衝器和止動器|Amortidors i "
    "topalls|Amortisaatorid ja stopperid",
    "g.slides|Шейни и направлявани задвижвания|Saně a vedené pohony|Schlitten und geführte Antriebe|Slides and guided "
    "drives||Carros y actuadores guiados|Chariots et vérins guidés|Klizači i vođeni pogoni|Szánok és vezetett "
    "hajtások|Slitte e attuatori guidati|スライドとガイド付きアクチュエータ|슬라이드 및 가이드 액추에이터|Slankikliai "
    "ir vedamosios pavaros|Slīdņi un vadāmās piedziņas|Sleden en geleide aandrijvingen|Sanie i napędy z "
    "prowadzeniem|Carros e atuadores guiados|Sănii și acționări ghidate|Салазки и приводы с направляющими|Sane a "
    "vedené pohony|Sani in vodeni pogoni|Klizači i vođeni pogoni|Kızaklar ve kılavuzlu "
    "tahrikler|滑台和导向驱动器|滑台和導向驅動器|Carros i actuadors guiats|Kelgud ja juhitud ajamid",
    "g.software|Софтуер и цифрови услуги|Software a digitální služby|Software und digitale Services|Software and "
    "digital services||Software y servicios digitales|Logiciels et services numériques|Softver i digitalne "
    "usluge|Szoftverek és digitális szolgáltatások|Software e servizi "
    "digitali|ソフトウェアとデジタルサービス|소프트웨어 및 디지털 서비스|Programinė įranga ir skaitmeninės "
    "paslaugos|Programmatūra un digitālie pakalpojumi|Software en digitale services|Oprogramowanie i usługi "
    "cyfrowe|Software e serviços digitais|Software și servicii digitale|Программное обеспечение и цифровые "
    "сервисы|Softvér a digitálne služby|Programska oprema in digitalne storitve|Softver i digitalne usluge|Yazılım ve "
    "dijital hizmetler|软件和数字服务|軟體和數位服務|Programari i serveis digitals|Tarkvara ja digiteenused",
    "g.solvalves|Електромагнитни разпределители|Elektromagnetické ventily|Magnetventile|Solenoid "
    "valves||Electroválvulas|Électrodistributeurs|Elektromagnetski "
    "ventili|Mágnesszelepek|Elettrovalvole|電磁弁|솔레노이드 밸브|Elektromagnetiniai vožtuvai|Elektromagnētiskie "
    "vārsti|Magneetventielen|Zawory elektromagnetyczne|Válvulas solenoides|Electroventile|Электромагнитные "
    "клапаны|Elektromagnetické ventily|Elektromagnetni ventili|Elektromagnetni ventili|Solenoid "
    "valfler|电磁阀|電磁閥|Electrovàlvules|Magnetventiilid",
    "g.spares|Резервни части|Náhradní díly|Ersatzteile|Spare parts||Piezas de repuesto|Pièces de rechange|Rezervni "
    "dijelovi|Pótalkatrészek|Ricambi|スペアパーツ|예비 부품|Atsarginės dalys|Rezerves daļas|Reserveonderdelen|Części "
    "zamienne|Peças de reposição|Piese de schimb|Запасные части|Náhradné diely|Nadomestni deli|Rezervni delovi|Yedek "
    "parçalar|备件|備件|Recanvis|Varuosad",
    "g.stdcyl|Стандартни цилиндри|Normalizované válce|Normzylinder|Standard cylinders||Cilindros normalizados|Vérins "
    "normalisés|Standardni cilindri|Szabványos hengerek|Cilindri normalizzati|標準シリンダ|표준 실린더|Standartiniai "
    "cilindrai|Standarta cilindri|Normcilinders|Siłowniki znormalizowane|Cilindros normalizados|Cilindri "
    "standardizați|Стандартные цилиндры|Normalizované valce|Standardni valji|Standardni cilindri|Standart "
    "silindirler|标准气缸|標準氣缸|Cilindres normalitzats|Standardsilindrid",
    "g.suction|Вакуумни чашки|Přísavky|Sauggreifer|Suction cups||Ventosas|Ventouses|Vakuumske "
    "hvataljke|Szívókorongok|Ventose|真空パッド|진공 "
    "패드|Siurbtukai|Piesūcekņi|Zuignappen|Przyssawki|Ventosas|Ventuze|Вакуумные присоски|Prísavky|Vakuumske prisesne "
    "čaše|Vakuumske pipete|Vakum vantuzları|真空吸盘|真空吸盤|Ventoses|Imikud",
    "g.tubing|Маркучи|Hadice|Schläuche|Tubing||Tubos|Tubes|Cijevi|Tömlők|Tubi|チューブ|튜브|Žarnos|Šļūtenes|Slangen|"
    "Przewody|Tubos|Furtunuri|Шланги|Hadice|Cevi|Creva|Hortumlar|气管|氣管|Tubs|Voolikud",
    "g.vacgen|Вакуумни ежектори|Generátory vakua|Vakuumsaugdüsen|Vacuum generators||Generadores de vacío|Générateurs "
    "de vide|Generatori vakuuma|Vákuumfúvókák|Generatori di vuoto|真空エジェクタ|진공 이젝터|Vakuumo "
    "generatoriai|Vakuuma ģeneratori|Vacuümgeneratoren|Generatory podciśnienia|Geradores de vácuo|Generatoare de "
    "vid|Вакуумные эжекторы|Generátory vákua|Generatorji vakuuma|Generatori vakuuma|Vakum "
    "jeneratörleri|真空发生器|真空產生器|Generadors de buit|Vaakumgeneraatorid",
    "g.vterm|Вентилни острови и терминали за автоматизация|Ventilové terminály a automatizační terminály|Ventilinseln "
    "und Automatisierungsterminals|Valve terminals and automation terminals||Terminales de válvulas y terminales de "
    "automatización|Terminaux de distributeurs et terminaux d'automatisation|Ventilski otoci i automatizacijski "
    "terminali|Szelepszigetek és automatizálási terminálok|Unità di valvole e terminali di "
    "automazione|バルブターミナルとオートメーションターミナル|밸브 터미널 및 자동화 터미널|Vožtuvų ir automatizavimo "
    "terminalai|Vārstu un automatizācijas termināļi|Ventieleilanden en automatiseringsterminals|Wyspy zaworowe i "
    "terminale automatyki|Terminais de válvulas e de automação|Terminale de supape și de automatizare|Пневмоострова и "
    "терминалы автоматизации|Ventilové terminály a automatizačné terminály|Ventilski otoki in avtomatizacijski "
    "terminali|Ventilska ostrva i terminali za automatizaciju|Valf adaları ve otomasyon "
    "terminalleri|阀岛和自动化终端|閥島和自動化終端|Terminals de vàlvules i d'automatització|Ventiili- ja "
    "automaatikaterminalid",
    "t.basic|Основно изпълнение|Základní provedení|Grundausführung|Basic version||Versión básica|Version de "
    "base|Osnovna izvedba|Alapkivitel|Versione base|標準タイプ|기본형|Bazinis variantas|Pamata "
    "versija|Basisuitvoering|Wersja podstawowa|Versão básica|Versiune de bază|Базовое исполнение|Základné "
    "vyhotovenie|Osnovna izvedba|Osnovna izvedba|Temel versiyon|基本型|基本型|Versió bàsica|Põhiversioon",
    "t.size|Размер|Velikost|Baugröße|Size||Tamaño|Taille|Veličina|Méret|Taglia|サイズ|사이즈|Dydis|Izmērs|Grootte|"
    "Rozmiar|Tamanho|Mărime|Типоразмер|Veľkosť|Velikost|Veličina|Boyut|尺寸|尺寸|Mida|Suurus",
    "t.stocklength|Стандартни дължини|Skladové délky|Lagerlängen|Stock lengths||Longitudes estándar|Longueurs "
    "standard|Standardne duljine|Raktári hosszak|Lunghezze standard|定尺|표준 길이|Standartiniai ilgiai|Standarta "
    "garumi|Standaardlengtes|Długości standardowe|Comprimentos padrão|Lungimi standard|Стандартные длины|Skladové "
    "dĺžky|Standardne dolžine|Standardne dužine|Standart boylar|标准长度|標準長度|Longituds estàndard|Standardpikkused",
    "t.title|Продукти 2023-02|Produkty 2023-02|Produkte 2023-02|Products 2023-02||Productos 2023-02|Produits "
    "2023-02|Proizvodi 2023-02|Termékek 2023-02|Prodotti 2023-02|製品 2023-02|제품 2023-02|Gaminiai 2023-02|Produkti "
    "2023-02|Producten 2023-02|Produkty 2023-02|Produtos 2023-02|Produse 2023-02|Продукция 2023-02|Produkty "
    "2023-02|Izdelki 2023-02|Proizvodi 2023-02|Ürünler 2023-02|产品 2023-02|產品 2023-02|Productes 2023-02|Tooted "
    "2023-02",
    nullptr,
};

} // namespace catgen

// The qualifiers of product descriptions: design, function, material, connection.
// One row per term: key, then the texts in the order of the Lang enumeration (Bulgarian … Chinese
// traditional, Catalan, Estonian); an empty United-States English field repeats the English
// text, and a row with a single text is the same in every language.
namespace catgen {

// Holds the qualifier vocabulary as a null-terminated array of C strings with external linkage;
// the extern is needed because a namespace-scope const would otherwise be internal and unreachable
// from other files. Each row is one string that the compiler joins from adjacent literals, so a
// row's fields may be split mid-word across source lines, and each '|' must stay exactly where it
// is, because dropping or adding one shifts every later language. Fields are split on '|': the key
// comes first, then the language texts. The trailing nullptr lets readers walk the rows without a
// stored count.
extern const char* const VocabularyQualifiers[] = {
    "q.adapter|адаптер|adaptér|Adapter|adapter||adaptador|adaptateur|adapter|adapter|adattatore|アダプタ|어댑터|"
    "adapteris|adapteris|adapter|adapter|adaptador|adaptor|переходник|adaptér|adapter|adapter|adaptör|转接头|轉接頭|"
    "adaptador|adapter",
    "q.analog|аналогов изход|analogový výstup|Analogausgang|analogue output|analog output|salida analógica|sortie "
    "analogique|analogni izlaz|analóg kimenet|uscita analogica|アナログ出力|아날로그 출력|analoginis išėjimas|analogā "
    "izeja|analoge uitgang|wyjście analogowe|saída analógica|ieșire analogică|аналоговый выход|analógový "
    "výstup|analogni izhod|analogni izlaz|analog çıkış|模拟量输出|類比輸出|sortida analògica|analoogväljund",
    "q.analogsw|аналогов и превключващ изход|analogový a spínací výstup|Analog- und Schaltausgang|analogue and "
    "switching output|analog and switching output|salida analógica y de conmutación|sortie analogique et de "
    "commutation|analogni i sklopni izlaz|analóg és kapcsolókimenet|uscita analogica e di "
    "commutazione|アナログ出力とスイッチ出力|아날로그 및 스위칭 출력|analoginis ir perjungimo išėjimas|analogā un "
    "komutācijas izeja|analoge en schakeluitgang|wyjście analogowe i przełączające|saída analógica e de "
    "comutação|ieșire analogică și de comutare|аналоговый и дискретный выход|analógový a spínací výstup|analogni in "
    "stikalni izhod|analogni i prekidački izlaz|analog ve anahtarlama çıkışı|模拟量和开关量输出|類比和開關輸出|sortida "
    "analògica i de commutació|analoog- ja lülitusväljund",
    "q.angledsock|ъглова букса|úhlová zásuvka|Winkeldose|angled socket||conector acodado|connecteur coudé|kutna "
    "utičnica|szögcsatlakozó|connettore a gomito|L形ソケット|앵글 소켓|kampinis lizdas|leņķa ligzda|haakse "
    "contrastekker|gniazdo kątowe|conector angular|mufă în unghi|угловой разъём|uhlová zásuvka|kotna vtičnica|ugaona "
    "utičnica|açılı soket|弯头插座|彎頭插座|connector acolzat|nurkpesa",
    "q.antistatic|антистатичен|antistatický|antistatisch|antistatic||antiestático|antistatique|antistatički|"
    "antisztatikus|antistatico|帯電防止|대전 "
    "방지|antistatinis|antistatisks|antistatisch|antystatyczny|antiestático|antistatic|антистатический|antistatický|"
    "antistatičen|antistatički|antistatik|防静电|防靜電|antiestàtic|antistaatiline",
    "q.asi|AS-Interface",
    "q.atex|за взривоопасна среда (ATEX)|pro výbušné prostředí (ATEX)|für explosionsfähige Atmosphäre (ATEX)|for "
    "explosive atmospheres (ATEX)||para atmósferas explosivas (ATEX)|pour atmosphères explosibles (ATEX)|za "
    "eksplozivne atmosfere (ATEX)|robbanásveszélyes környezethez (ATEX)|per atmosfere esplosive (ATEX)|防爆仕様 "
    "(ATEX)|폭발성 환경용 (ATEX)|sprogioms aplinkoms (ATEX)|sprādzienbīstamai videi (ATEX)|voor explosieve atmosferen "
    "(ATEX)|do atmosfer wybuchowych (ATEX)|para atmosferas explosivas (ATEX)|pentru atmosfere explozive (ATEX)|для "
    "взрывоопасных сред (ATEX)|do výbušného prostredia (ATEX)|za eksplozivne atmosfere (ATEX)|za eksplozivne atmosfere "
    "(ATEX)|patlayıcı ortamlar için (ATEX)|防爆型 (ATEX)|防爆型 (ATEX)|per a atmosferes explosives "
    "(ATEX)|plahvatusohtlikku keskkonda (ATEX)",
    "q.autodrain|автоматично източване на кондензат|automatický odvod kondenzátu|automatischer "
    "Kondensatablass|automatic condensate drain||purga automática de condensado|purge automatique des "
    "condensats|automatski ispust kondenzata|automatikus kondenzátum-leeresztő|scarico automatico della "
    "condensa|オートドレン|자동 드레인|automatinis kondensato išleidimas|automātiska kondensāta "
    "novadīšana|automatische condensaatafvoer|automatyczny spust kondensatu|dreno automático de condensado|purjare "
    "automată a condensului|автоматический слив конденсата|automatický odvod kondenzátu|samodejni izpust "
    "kondenzata|automatski ispust kondenzata|otomatik kondensat tahliyesi|自动排水|自動排水|purga automàtica de "
    "condensat|automaatne kondensaadi väljalase",
    "q.ballguide|сачмено направляващо|kuličkové vedení|Kugelumlaufführung|recirculating ball bearing guide||guía de "
    "rodamiento de bolas|guidage à recirculation de billes|vodilica s kružnim kuglicama|golyós vezeték|guida a "
    "ricircolo di sfere|ボールガイド|볼 가이드|rutulinė kreipiamoji|lodīšu vadotne|kogelomloopgeleiding|prowadnica "
    "kulkowa|guia de esferas recirculantes|ghidaj cu bile recirculante|шариковая направляющая|guľôčkové "
    "vedenie|kroglično vodilo|vođica sa kuglicama|bilyalı kılavuz|滚珠导轨|滾珠導軌|guia de boles "
    "recirculants|kuulrullikjuhik",
    "q.ballunit|със сферичен кран|s kulovým kohoutem|mit Kugelhahn|with ball valve||con válvula de bola|avec robinet à "
    "boisseau sphérique|s kuglastim ventilom|golyóscsappal|con valvola a sfera|ボールバルブ付き|볼 밸브 포함|su "
    "rutuliniu vožtuvu|ar lodveida vārstu|met kogelkraan|z zaworem kulowym|com válvula esfera|cu robinet cu bilă|с "
    "шаровым краном|s guľovým kohútom|s krogelno pipo|sa kuglastim ventilom|küresel vanalı|带球阀|附球閥|amb vàlvula "
    "de bola|kuulkraaniga",
    "q.banjo|банджо|banjo|Banjo|banjo||banjo|banjo|banjo|banjo|banjo|バンジョー形|반조형|banjo tipo|banjo "
    "tipa|banjo|banjo|banjo|banjo|банджо|banjo|banjo|banjo|banjo|回转式|迴轉式|banjo|banjo",
    "q.bellows|с маншон|vlnovcová|Faltenbalg|bellows||fuelle|soufflet|naborana|harmonikás|a "
    "soffietto|ベローズ形|벨로우즈형|gofruotas|gofrēts|balg|mieszkowa|fole|cu "
    "burduf|гофрированная|vlnovcová|nagubana|naborana|körüklü|风琴型|風琴型|de manxa|lõõtsaga",
    "q.black|черен|černá|schwarz|black||negro|noir|crna|fekete|nero|黒|검정|juoda|melna|zwart|czarny|preto|negru|"
    "чёрный|čierna|črna|crna|siyah|黑色|黑色|negre|must",
    "q.blanking|заглушка|zaslepovací zátka|Blindstopfen|blanking plug||tapón ciego|bouchon d'obturation|slijepi "
    "čep|vakdugó|tappo cieco|プラグ|블랭킹 플러그|aklinasis kamštis|aizbāznis|blindstop|zaślepka|bujão cego|dop "
    "orb|заглушка|záslepka|slepi čep|slepi čep|kör tapa|堵头|堵頭|tap cec|pimekork",
    "q.blue|син|modrá|blau|blue||azul|bleu|plava|kék|blu|青|파랑|mėlyna|zila|blauw|niebieski|azul|albastru|синий|modrá|"
    "modra|plava|mavi|蓝色|藍色|blau|sinine",
    "q.brake|със задържаща спирачка|s přídržnou brzdou|mit Haltebremse|with holding brake||con freno de "
    "mantenimiento|avec frein de maintien|s kočnicom za držanje|rögzítőfékkel|con freno di "
    "stazionamento|保持ブレーキ付き|홀딩 브레이크 포함|su laikančiuoju stabdžiu|ar turēšanas bremzi|met houdrem|z "
    "hamulcem postojowym|com freio de retenção|cu frână de menținere|с удерживающим тормозом|s pridržiavacou brzdou|z "
    "zadrževalno zavoro|sa kočnicom za držanje|tutma frenli|带抱闸|附抱閘|amb fre de retenció|hoidepiduriga",
    "q.brass|месинг|mosaz|Messing|brass||latón|laiton|mjed|sárgaréz|ottone|真鍮|황동|žalvaris|misiņš|messing|mosiądz|"
    "latão|alamă|латунь|mosadz|medenina|mesing|pirinç|黄铜|黃銅|llautó|messing",
    "q.bronze|синтерован бронз|spékaný bronz|Sinterbronze|sintered bronze||bronce sinterizado|bronze "
    "fritté|sinterirana bronca|szinterezett bronz|bronzo sinterizzato|焼結ブロンズ|소결 청동|sukepinta "
    "bronza|saķepināta bronza|gesinterd brons|brąz spiekany|bronze sinterizado|bronz sinterizat|спечённая "
    "бронза|spekaný bronz|sintran bron|sinterovana bronza|sinterlenmiş bronz|烧结青铜|燒結青銅|bronze "
    "sinteritzat|paagutatud pronks",
    "q.bulkhead|преградна|přepážková|Schott|bulkhead||pasamuros|traversée de "
    "cloison|pregradni|falátvezető|passaparete|隔壁用|격벽용|pertvarinė|starpsienas|schotdoorvoer|grodziowa|passa-muro|"
    "de perete|переборочный|priečková|pregradna|pregradni|panel geçişli|隔板式|隔板式|passamurs|seinaläbiviik",
    "q.butterflyunit|с дросклапа|s klapkou|mit Absperrklappe|with butterfly valve||con válvula de mariposa|avec vanne "
    "papillon|s leptirastim ventilom|pillangószeleppel|con valvola a farfalla|バタフライバルブ付き|버터플라이 밸브 "
    "포함|su drosėline sklende|ar droseļvārstu|met vlinderklep|z przepustnicą|com válvula borboleta|cu clapetă "
    "fluture|с дисковым затвором|s klapkou|z loputo|sa leptirastim ventilom|kelebek vanalı|带蝶阀|附蝶閥|amb vàlvula "
    "de papallona|liblikklapiga",
    "q.canopen|CANopen",
    "q.castiron|корпус от чугун|litinové těleso|Gehäuse aus Grauguss|cast iron housing||cuerpo de fundición|corps en "
    "fonte|kućište od sivog lijeva|öntöttvas ház|corpo in ghisa|鋳鉄ボディ|주철 하우징|ketaus korpusas|čuguna "
    "korpuss|gietijzeren huis|korpus żeliwny|corpo em ferro fundido|carcasă din fontă|чугунный корпус|liatinové "
    "teleso|ohišje iz sive litine|kućište od sivog liva|dökme demir gövde|铸铁阀体|鑄鐵閥體|cos de fosa|malmkorpus",
    "q.compact|компактна конструкция|kompaktní provedení|kompakte Bauform|compact design||diseño compacto|forme "
    "compacte|kompaktna izvedba|kompakt kivitel|forma compatta|コンパクト形|컴팩트형|kompaktinė konstrukcija|kompakta "
    "konstrukcija|compacte bouwvorm|konstrukcja kompaktowa|design compacto|construcție compactă|компактное "
    "исполнение|kompaktné vyhotovenie|kompaktna izvedba|kompaktna izvedba|kompakt tasarım|紧凑型|緊湊型|disseny "
    "compacte|kompaktne ehitus",
    "q.configonline|конфигурирана онлайн|konfigurováno online|online konfiguriert|configured online||configurado en "
    "línea|configuré en ligne|konfigurirano online|online konfigurált|configurato online|オンライン構成|온라인 "
    "구성|sukonfigūruota internetu|konfigurēts tiešsaistē|online geconfigureerd|skonfigurowany online|configurado "
    "online|configurat online|сконфигурировано онлайн|konfigurované online|konfigurirano na spletu|konfigurisano "
    "onlajn|çevrimiçi yapılandırılmış|在线配置|線上配置|configurat en línia|veebis konfigureeritud",
    "q.configurable|конфигурируем|konfigurovatelný|konfigurierbar|configurable||configurable|configurable|"
    "konfigurabilno|konfigurálható|configurabile|構成可能|구성 "
    "가능|konfigūruojamas|konfigurējams|configureerbaar|konfigurowalny|configurável|configurabil|конфигурируемый|"
    "konfigurovateľný|nastavljiv|konfigurabilan|yapılandırılabilir|可配置|可配置|configurable|konfigureeritav",
    "q.corrres|корозионноустойчив|odolný proti korozi|korrosionsbeständig|corrosion-resistant||resistente a la "
    "corrosión|résistant à la corrosion|otporan na koroziju|korrózióálló|resistente alla "
    "corrosione|耐食性|내식성|atsparus korozijai|korozijizturīgs|corrosiebestendig|odporny na korozję|resistente à "
    "corrosão|rezistent la coroziune|коррозионностойкий|odolný voči korózii|korozijsko odporen|otporan na "
    "koroziju|korozyona dayanıklı|耐腐蚀|耐腐蝕|resistent a la corrosió|korrosioonikindel",
    "q.cross|кръстат|křížové|Kreuz|cross||cruz|croix|križni|kereszt|a "
    "croce|クロス|크로스|kryžminis|krusteniskais|kruis|krzyżowa|cruzeta|în "
    "cruce|крестовина|krížové|križni|krstasti|haç|四通|四通|creu|rist",
    "q.cushadj|регулируемо крайно демпфиране|nastavitelné tlumení v koncových polohách|einstellbare "
    "Endlagendämpfung|adjustable cushioning||amortiguación regulable|amortissement réglable|podesivo prigušenje u "
    "krajnjim položajima|állítható véghelyzet-csillapítás|ammortizzo regolabile|エアクッション調整式|조정식 "
    "쿠션|reguliuojamas galinių padėčių slopinimas|regulējama gala slāpēšana|instelbare eindstanddemping|regulowana "
    "amortyzacja|amortecimento regulável|amortizare reglabilă|регулируемое торможение в конце хода|nastaviteľné "
    "tlmenie v koncových polohách|nastavljivo dušenje v končnih legah|podesivo prigušenje u krajnjim "
    "položajima|ayarlanabilir yastıklama|可调缓冲|可調緩衝|amortiment regulable|reguleeritav lõppasendisummutus",
    "q.cushelastic|еластично демпфиране|elastické tlumení|elastische Dämpfung|elastic cushioning||amortiguación "
    "elástica|amortissement élastique|elastično prigušenje|rugalmas csillapítás|ammortizzo "
    "elastico|ラバークッション|탄성 쿠션|elastinis slopinimas|elastīgā slāpēšana|elastische demping|amortyzacja "
    "elastyczna|amortecimento elástico|amortizare elastică|эластичное демпфирование|elastické tlmenie|elastično "
    "dušenje|elastično prigušenje|elastik yastıklama|弹性缓冲|彈性緩衝|amortiment elàstic|elastne summutus",
    "q.cuttolength|нарязан по дължина|řezáno na délku|auf Länge geschnitten|cut to length||cortado a medida|coupé à "
    "longueur|rezano na mjeru|méretre vágva|tagliato a misura|切断品|길이 맞춤 절단|supjaustytas pagal ilgį|sagriezts "
    "garumā|op lengte gesneden|cięty na wymiar|cortado sob medida|tăiat la lungime|нарезка по длине|rezané na "
    "dĺžku|rezano na mero|sečeno na meru|boyuna kesilmiş|定长切割|定長裁切|tallat a mida|mõõtu lõigatud",
    "q.da|двойнодействащ|dvojčinný|doppeltwirkend|double-acting||de doble efecto|double effet|dvoradni|kettős "
    "működésű|a doppio effetto|複動形|복동형|dvipusio veikimo|divpusējas darbības|dubbelwerkend|dwustronnego "
    "działania|de dupla ação|cu dublu efect|двустороннего действия|dvojčinný|dvosmerni|dvosmernog dejstva|çift "
    "etkili|双作用|雙作用|de doble efecte|kahepoolse toimega",
    "q.detent|с фиксиране|s aretací|mit Rastung|with detent||con enclavamiento|avec crantage|s "
    "blokadom|reteszeléssel|con arresto|ディテント付き|디텐트 포함|su fiksavimu|ar fiksāciju|met vergrendeling|z "
    "zatrzaskiem|com trava|cu blocare|с фиксацией|s aretáciou|z zaskočnikom|sa blokadom|kilitli|带锁定|附鎖定|amb "
    "enclavament|fiksaatoriga",
    "q.devicenet|DeviceNet",
    "q.display|с дисплей|s displejem|mit Display|with display||con pantalla|avec afficheur|s zaslonom|kijelzővel|con "
    "display|表示付き|디스플레이 포함|su ekranu|ar displeju|met display|z wyświetlaczem|com display|cu afișaj|с "
    "дисплеем|s displejom|z zaslonom|sa displejom|ekranlı|带显示屏|附顯示器|amb pantalla|ekraaniga",
    "q.double|двоен маркуч|dvojitá hadice|Doppelschlauch|twin tubing||tubo doble|tube double|dvostruka "
    "cijev|ikertömlő|tubo doppio|ツインチューブ|트윈 튜브|dviguba žarna|dubultšļūtene|dubbele slang|przewód "
    "podwójny|tubo duplo|furtun dublu|двойной шланг|dvojitá hadica|dvojna cev|dvostruko crevo|çift "
    "hortum|双联气管|雙聯氣管|tub doble|kaksikvoolik",
    "q.dragchain|за енергийни вериги|pro energetické řetězy|für Energieketten|for energy chains||para cadenas "
    "portacables|pour chaînes porte-câbles|za energetske lance|energialánchoz|per catene "
    "portacavi|ケーブルベア用|케이블 체인용|energijos grandinėms|enerģijas ķēdēm|voor energieketens|do prowadników "
    "kablowych|para esteiras porta-cabos|pentru lanțuri portcablu|для кабелеукладчиков|pre energetické reťaze|za "
    "energetske verige|za energetske lance|enerji zincirleri için|拖链用|拖鏈用|per a cadenes portacables|energiaketi "
    "jaoks",
    "q.dtm|DTM",
    "q.dualpressure|работа с две налягания|provoz se dvěma tlaky|Zweidruckbetrieb|dual-pressure "
    "operation||funcionamiento con dos presiones|fonctionnement bi-pression|rad s dva tlaka|kétnyomású "
    "üzem|funzionamento a doppia pressione|2圧力仕様|이중 압력 작동|dviejų slėgių veikimas|divu spiedienu "
    "darbība|tweedrukbedrijf|praca dwuciśnieniowa|operação com duas pressões|funcționare cu două presiuni|работа с "
    "двумя давлениями|prevádzka s dvoma tlakmi|delovanje z dvema tlakoma|rad sa dva pritiska|çift basınçlı "
    "çalışma|双压力工作|雙壓力工作|funcionament amb dues pressions|kahe rõhuga töö",
    "q.ejector|с издухващ импулс|s odfukovacím impulzem|mit Abwurfimpuls|with ejector pulse||con impulso de "
    "expulsión|avec impulsion d'éjection|s impulsom izbacivanja|lefúvó impulzussal|con impulso di "
    "espulsione|真空破壊付き|파기 펄스 포함|su išmetimo impulsu|ar izmešanas impulsu|met afblaasimpuls|z impulsem "
    "zrzutu|com pulso de ejeção|cu impuls de ejectare|с импульсом сброса|s odfukovacím impulzom|z izmetnim impulzom|sa "
    "impulsom izbacivanja|boşaltma darbeli|带破真空脉冲|附破真空脈衝|amb impuls d'expulsió|väljapuhkeimpulsiga",
    "q.elbow|ъглов|úhlové|L-Form|elbow||codo|coude|kutni|könyök|a "
    "gomito|エルボ|엘보|alkūninė|leņķa|haaks|kolanko|cotovelo|cot|угловой|uhlové|kotni|ugaoni|dirsek|弯头|彎頭|colze|"
    "nurk",
    "q.elbuffer|еластични буфери|elastické dorazy|elastische Puffer|elastic buffers||topes elásticos|butées "
    "élastiques|elastični odbojnici|rugalmas ütközők|paracolpi elastici|ゴムバンパ|탄성 완충기|elastiniai "
    "buferiai|elastīgie buferi|elastische buffers|zderzaki elastyczne|batentes elásticos|tampoane elastice|эластичные "
    "буферы|elastické dorazy|elastični odbijači|elastični odbojnici|elastik tamponlar|弹性缓冲块|彈性緩衝塊|topalls "
    "elàstics|elastsed puhvrid",
    "q.electrical|с електрическо задействане|elektricky ovládaný|elektrisch betätigt|electrically actuated||de "
    "accionamiento eléctrico|à commande électrique|električno upravljan|elektromos működtetésű|ad azionamento "
    "elettrico|電気操作|전기 작동식|elektrinio valdymo|ar elektrisku vadību|elektrisch bediend|sterowany "
    "elektrycznie|de acionamento elétrico|acționat electric|с электрическим управлением|elektricky ovládaný|električno "
    "krmiljen|električno upravljan|elektrik kumandalı|电控|電控|d'accionament elèctric|elektriliselt juhitav",
    "q.en837|по EN 837|podle EN 837|nach EN 837|to EN 837||según EN 837|selon EN 837|prema EN 837|EN 837 "
    "szerint|secondo EN 837|EN 837準拠|EN 837 준수|pagal EN 837|atbilstoši EN 837|volgens EN 837|wg EN 837|conforme EN "
    "837|conform EN 837|по EN 837|podľa EN 837|po EN 837|prema EN 837|EN 837'ye uygun|符合EN 837|符合EN 837|segons EN "
    "837|vastavalt EN 837",
    "q.encmulti|многооборотен абсолютен енкодер|absolutní víceotáčkový snímač|Absolutwertgeber Multiturn|multi-turn "
    "absolute encoder||encoder absoluto multivuelta|codeur absolu multitour|apsolutni višeokretni enkoder|abszolút "
    "többfordulatos jeladó|encoder assoluto multigiro|マルチターンアブソリュートエンコーダ|멀티턴 절대 "
    "엔코더|daugiaapsukis absoliutinis koduotuvas|daudzapgriezienu absolūtais kodētājs|absolute "
    "multiturn-encoder|enkoder absolutny wieloobrotowy|encoder absoluto multivolta|encoder absolut "
    "multitură|многооборотный абсолютный энкодер|absolútny viacotáčkový snímač|absolutni večobratni dajalnik|apsolutni "
    "višeobrtni enkoder|çok turlu mutlak enkoder|多圈绝对值编码器|多圈絕對值編碼器|codificador absolut "
    "multivolta|mitmepöördeline absoluutandur",
    "q.encoder|с енкодер|se snímačem|mit Encoder|with encoder||con encoder|avec codeur|s enkoderom|jeladóval|con "
    "encoder|エンコーダ付き|엔코더 포함|su koduotuvu|ar kodētāju|met encoder|z enkoderem|com encoder|cu encoder|с "
    "энкодером|so snímačom|z dajalnikom|sa enkoderom|enkoderli|带编码器|附編碼器|amb codificador|anduriga",
    "q.encsingle|еднооборотен абсолютен енкодер|absolutní jednootáčkový snímač|Absolutwertgeber Singleturn|single-turn "
    "absolute encoder||encoder absoluto monovuelta|codeur absolu monotour|apsolutni jednookretni enkoder|abszolút "
    "egyfordulatos jeladó|encoder assoluto monogiro|シングルターンアブソリュートエンコーダ|싱글턴 절대 "
    "엔코더|vienaapsukis absoliutinis koduotuvas|vienapgrieziena absolūtais kodētājs|absolute "
    "singleturn-encoder|enkoder absolutny jednoobrotowy|encoder absoluto monovolta|encoder absolut "
    "monotură|однооборотный абсолютный энкодер|absolútny jednootáčkový snímač|absolutni enoobratni dajalnik|apsolutni "
    "jednoobrtni enkoder|tek turlu mutlak enkoder|单圈绝对值编码器|單圈絕對值編碼器|codificador absolut "
    "monovolta|ühepöördeline absoluutandur",
    "q.epdm|EPDM",
    "q.ethercat|EtherCAT",
    "q.ethernetip|EtherNet/IP",
    "q.exhaustair|дроселиране на изходящия въздух|škrcení odpadního vzduchu|Abluftdrosselung|exhaust air flow "
    "control||estrangulación del aire de escape|réglage à l'échappement|prigušivanje odzračnog zraka|elszívott levegő "
    "fojtása|regolazione allo scarico|メータアウト|배기 유량 제어|išmetamo oro droseliavimas|izplūdes gaisa "
    "droselēšana|afvoerluchtsmoring|dławienie powietrza wylotowego|controle de fluxo de escape|drosel pe "
    "evacuare|дросселирование на выхлопе|škrtenie odpadového vzduchu|dušenje izpušnega zraka|prigušivanje izlaznog "
    "vazduha|egzoz havası kısma|排气节流|排氣節流|estrangulació de l'aire d'escapament|väljavooluõhu drosseldamine",
    "q.extgrip|външно захващане|vnější uchopení|Außengreifen|external gripping||agarre exterior|préhension "
    "extérieure|vanjsko hvatanje|külső megfogás|presa esterna|外径把持|외경 파지|išorinis griebimas|ārējā "
    "satveršana|uitwendig grijpen|chwytanie zewnętrzne|fixação externa|prindere exterioară|наружный захват|vonkajšie "
    "uchopenie|zunanje prijemanje|spoljašnje hvatanje|dıştan tutma|外夹持|外夾持|subjecció exterior|välishaare",
    "q.extpilot|външно пилотно захранване|externí řídicí vzduch|Fremdsteuerluft|external pilot air||aire de pilotaje "
    "externo|pilotage externe|vanjski upravljački zrak|külső vezérlőlevegő|pilotaggio esterno|外部パイロット|외부 "
    "파일럿 에어|išorinis valdymo oras|ārējais vadības gaiss|externe stuurlucht|zewnętrzne powietrze "
    "sterujące|pilotagem externa|pilotare externă|внешнее пилотное управление|externý riadiaci vzduch|zunanji krmilni "
    "zrak|spoljni upravljački vazduh|harici pilot havası|外部先导|外部先導|pilotatge extern|väline juhtõhk",
    "q.extslide|удължена каретка|prodloužené saně|verlängerter Schlitten|extended slide||carro prolongado|chariot "
    "allongé|produženi klizač|meghosszabbított szán|slitta prolungata|ロングスライダ|연장 슬라이드|pailgintas "
    "slankiklis|pagarināts slīdnis|verlengde slede|wydłużony wózek|carro prolongado|sanie prelungită|удлинённая "
    "каретка|predĺžené sane|podaljšane sani|produženi klizač|uzatılmış kızak|加长滑块|加長滑塊|carro "
    "allargat|pikendatud kelk",
    "q.extthread|външна резба|vnější závit|Außengewinde|male thread||rosca exterior|filetage mâle|vanjski navoj|külső "
    "menet|filettatura maschio|おねじ|수나사|išorinis sriegis|ārējā vītne|buitendraad|gwint zewnętrzny|rosca "
    "macho|filet exterior|наружная резьба|vonkajší závit|zunanji navoj|spoljni navoj|dış diş|外螺纹|外螺紋|rosca "
    "mascle|väliskeere",
    "q.femthread|вътрешна резба|vnitřní závit|Innengewinde|female thread||rosca interior|filetage femelle|unutarnji "
    "navoj|belső menet|filettatura femmina|めねじ|암나사|vidinis sriegis|iekšējā vītne|binnendraad|gwint "
    "wewnętrzny|rosca fêmea|filet interior|внутренняя резьба|vnútorný závit|notranji navoj|unutrašnji navoj|iç "
    "diş|内螺纹|內螺紋|rosca femella|sisekeere",
    "q.fieldbus|връзка към полева шина|připojení k průmyslové sběrnici|Feldbusanschluss|fieldbus connection||conexión "
    "de bus de campo|connexion bus de terrain|priključak za sabirnicu polja|terepibusz-csatlakozás|connessione bus di "
    "campo|フィールドバス接続|필드버스 연결|lauko magistralės jungtis|lauka kopnes "
    "savienojums|veldbusaansluiting|złącze magistrali polowej|conexão fieldbus|conexiune magistrală de "
    "câmp|подключение к полевой шине|pripojenie k priemyselnej zbernici|priključek za procesno vodilo|priključak za "
    "magistralu polja|saha veriyolu bağlantısı|现场总线连接|現場匯流排連接|connexió de bus de camp|väljasiini ühendus",
    "q.filtreglub|филтър-регулатор и омаслител|filtrační regulátor a přimazávač|Filterregelventil und Öler|filter "
    "regulator and lubricator||filtro regulador y lubricador|filtre-régulateur et lubrificateur|filtar-regulator i "
    "zauljivač|szűrős nyomásszabályozó és olajozó|filtro regolatore e "
    "lubrificatore|フィルタレギュレータとルブリケータ|필터 레귤레이터 및 윤활기|filtras-reguliatorius ir "
    "tepalinė|filtrs-regulators un eļļotājs|filterregelaar en olievernevelaar|filtroreduktor i smarownica|filtro "
    "regulador e lubrificador|filtru-regulator și lubrificator|фильтр-регулятор и маслораспылитель|filtračný regulátor "
    "a primazávač|filter-regulator in oljevalnik|filter-regulator i zauljivač|filtre regülatör ve "
    "yağlayıcı|过滤减压阀和油雾器|過濾減壓閥和油霧器|filtre regulador i lubricador|filterregulaator ja õliti",
    "q.fine|фин филтър|jemný filtr|Feinfilter|fine filter||filtro fino|filtre fin|fini filtar|finomszűrő|filtro "
    "fine|精密フィルタ|정밀 필터|smulkus filtras|smalkais filtrs|fijnfilter|filtr dokładny|filtro fino|filtru "
    "fin|фильтр тонкой очистки|jemný filter|fini filter|fini filter|ince filtre|精密过滤|精密過濾|filtre fi|peenfilter",
    "q.fixedstop|неподвижен ограничител|pevný doraz|Festanschlag|fixed stop||tope fijo|butée fixe|fiksni graničnik|fix "
    "ütköző|arresto fisso|固定ストッパ|고정 스토퍼|nejudama atrama|fiksēta atdure|vaste aanslag|zderzak stały|batente "
    "fixo|opritor fix|жёсткий упор|pevný doraz|fiksni omejevalnik|fiksni graničnik|sabit "
    "durdurucu|固定止挡|固定止擋|topall fix|fikseeritud piiraja",
    "q.fkm|FKM",
    "q.flameres|огнеустойчив|samozhášivý|flammwidrig|flame-retardant||ignífugo|ignifuge|otporan na "
    "plamen|lángálló|ignifugo|難燃性|난연성|nedegus|liesmas slāpējošs|vlamvertragend|trudnopalny|retardante de "
    "chama|ignifug|огнестойкий|samozhášavý|negorljiv|otporan na plamen|alev "
    "geciktirici|阻燃|阻燃|ignífug|leegiaeglustav",
    "q.flanged|с фланец|přírubový|mit Flansch|flanged||con brida|à bride|s "
    "prirubnicom|karimás|flangiato|フランジ付き|플랜지형|su flanšu|ar atloku|met flens|kołnierzowy|flangeado|cu "
    "flanșă|фланцевый|prírubový|s prirobnico|sa prirubnicom|flanşlı|法兰型|法蘭型|amb brida|äärikuga",
    "q.flangeshaft|фланцов вал|přírubový hřídel|Flanschwelle|flanged shaft||eje de brida|arbre à bride|prirubničko "
    "vratilo|karimás tengely|albero flangiato|フランジ軸|플랜지 샤프트|flanšinis velenas|atloka vārpsta|flensas|wał "
    "kołnierzowy|eixo flangeado|arbore cu flanșă|фланцевый вал|prírubový hriadeľ|prirobnična gred|prirubničko "
    "vratilo|flanşlı mil|法兰轴|法蘭軸|eix de brida|äärikvõll",
    "q.flat|плоска|plochá|flach|flat||plana|plate|ravna|lapos|piatta|平形|평형|plokščias|plakans|vlak|płaska|plana|"
    "plată|плоская|plochá|ploščata|ravna|düz|平型|平型|plana|lame",
    "q.flush|монтаж наравно|zapuštěná montáž|bündig einbaubar|flush mounting||montaje enrasado|montage noyé|ugradnja u "
    "ravnini|süllyeszthető|montaggio a filo|シールド形|매립형|montuojamas lygiai|iegremdējama montāža|vlak "
    "inbouwbaar|montaż zabudowany|montagem embutida|montaj încastrat|встраиваемый заподлицо|zapustená montáž|vgradnja "
    "v ravnini|ugradnja u ravni|gömme montaj|齐平安装|齊平安裝|muntatge enrasat|süvistatav",
    "q.foodzone|за хранителната зона|pro potravinářskou zónu|für den Lebensmittelbereich|for the food zone||para la "
    "zona alimentaria|pour la zone alimentaire|za prehrambeno područje|élelmiszer-ipari zónához|per la zona "
    "alimentare|食品領域用|식품 영역용|maisto zonai|pārtikas zonai|voor de voedingszone|do strefy spożywczej|para a "
    "zona de alimentos|pentru zona alimentară|для пищевой зоны|pre potravinársku zónu|za živilsko območje|za "
    "prehrambenu zonu|gıda bölgesi için|食品区域用|食品區域用|per a la zona alimentària|toiduainete tsooni jaoks",
    "q.forceret|задържане на силата на захващане|udržení úchopné síly|Greifkraftsicherung|gripping force "
    "retention||mantenimiento de la fuerza de agarre|maintien de la force de préhension|zadržavanje sile "
    "hvatanja|megfogóerő-biztosítás|mantenimento della forza di presa|把持力保持|파지력 유지|griebimo jėgos "
    "išlaikymas|satveršanas spēka saglabāšana|grijpkrachtborging|podtrzymanie siły chwytu|retenção da força de "
    "fixação|menținerea forței de prindere|сохранение усилия захвата|udržanie úchopovej sily|ohranjanje sile "
    "prijema|zadržavanje sile hvatanja|tutma kuvveti koruma|夹持力保持|夾持力保持|manteniment de la força "
    "d'agafada|haardejõu säilitamine",
    "q.forcyl|за цилиндри|pro válce|für Zylinder|for cylinders||para cilindros|pour vérins|za cilindre|hengerekhez|per "
    "cilindri|シリンダ用|실린더용|cilindrams|cilindriem|voor cilinders|do siłowników|para cilindros|pentru "
    "cilindri|для цилиндров|pre valce|za valje|za cilindre|silindirler için|用于气缸|用於氣缸|per a "
    "cilindres|silindritele",
    "q.forgrip|за грайфери|pro chapadla|für Greifer|for grippers||para pinzas|pour préhenseurs|za "
    "hvataljke|megfogókhoz|per pinze|グリッパ用|그리퍼용|griebtuvams|satvērējiem|voor grijpers|do chwytaków|para "
    "garras|pentru dispozitive de prindere|для захватов|pre chápadlá|za prijemala|za hvataljke|tutucular "
    "için|用于抓手|用於夾爪|per a pinces|haaratsitele",
    "q.forround|за кръгли цилиндри|pro kruhové válce|für Rundzylinder|for round cylinders||para cilindros "
    "redondos|pour vérins ronds|za okrugle cilindre|kerek hengerekhez|per cilindri tondi|丸形シリンダ用|원형 "
    "실린더용|apvaliesiems cilindrams|apaļajiem cilindriem|voor ronde cilinders|do siłowników okrągłych|para cilindros "
    "redondos|pentru cilindri rotunzi|для круглых цилиндров|pre kruhové valce|za okrogle valje|za okrugle "
    "cilindre|yuvarlak silindirler için|用于圆形气缸|用於圓形氣缸|per a cilindres rodons|ümarsilindritele",
    "q.forservo|за серво мотори|pro servomotory|für Servomotoren|for servo motors||para servomotores|pour "
    "servomoteurs|za servomotore|szervomotorokhoz|per servomotori|サーボモータ用|서보 "
    "모터용|servovarikliams|servomotoriem|voor servomotoren|do serwosilników|para servomotores|pentru servomotoare|для "
    "серводвигателей|pre servomotory|za servomotorje|za servo motore|servo motorlar için|用于伺服电机|用於伺服馬達|per "
    "a servomotors|servomootoritele",
    "q.forstepper|за стъпкови мотори|pro krokové motory|für Schrittmotoren|for stepper motors||para motores paso a "
    "paso|pour moteurs pas à pas|za koračne motore|léptetőmotorokhoz|per motori "
    "passo-passo|ステッピングモータ用|스테핑 모터용|žingsniniams varikliams|soļu motoriem|voor stappenmotoren|do "
    "silników krokowych|para motores de passo|pentru motoare pas cu pas|для шаговых двигателей|pre krokové motory|za "
    "koračne motorje|za koračne motore|step motorlar için|用于步进电机|用於步進馬達|per a motors pas a "
    "pas|sammmootoritele",
    "q.forsubbase|за монтаж върху основна плоча|pro montáž na připojovací desku|für Anschlussplattenmontage|for "
    "sub-base mounting||para montaje sobre placa base|pour montage sur embase|za montažu na priključnu "
    "ploču|csatlakozólapra szereléshez|per montaggio su sottobase|ベース配管用|서브베이스 장착용|montavimui ant "
    "plokštės|montāžai uz pamatnes|voor montage op aansluitplaat|do montażu na płycie|para montagem em placa de "
    "base|pentru montaj pe placă de bază|для монтажа на плиту|na montáž na pripojovaciu dosku|za montažo na priključno "
    "ploščo|za montažu na priključnu ploču|taban plakası montajı için|底板安装用|底板安裝用|per a muntatge sobre placa "
    "base|aluselle paigaldamiseks",
    "q.fortierod|за цилиндри с обтегачи|pro válce se stahovacími tyčemi|für Zuganker-Zylinder|for tie-rod "
    "cylinders||para cilindros con tirantes|pour vérins à tirants|za cilindre sa zateznim šipkama|húzórudas "
    "hengerekhez|per cilindri a tiranti|タイロッドシリンダ用|타이로드 실린더용|cilindrams su įtempimo "
    "strypais|cilindriem ar savilcējstieņiem|voor trekstangcilinders|do siłowników ze ściągami|para cilindros com "
    "tirantes|pentru cilindri cu tiranți|для цилиндров со стяжками|pre valce so sťahovacími tyčami|za valje z veznimi "
    "palicami|za cilindre sa zateznim šipkama|gergi çubuklu silindirler için|用于拉杆气缸|用於拉桿氣缸|per a cilindres "
    "amb tirants|tõmbvarrastega silindritele",
    "q.forvt|за вентилни острови|pro ventilové terminály|für Ventilinseln|for valve terminals||para terminales de "
    "válvulas|pour terminaux de distributeurs|za ventilske otoke|szelepszigetekhez|per unità di "
    "valvole|バルブターミナル用|밸브 터미널용|vožtuvų terminalams|vārstu termināļiem|voor ventieleilanden|do wysp "
    "zaworowych|para terminais de válvulas|pentru terminale de supape|для пневмоостровов|pre ventilové terminály|za "
    "ventilske otoke|za ventilska ostrva|valf adaları için|用于阀岛|用於閥島|per a terminals de "
    "vàlvules|ventiiliterminalidele",
    "q.frontpanel|монтаж на преден панел|montáž do čelního panelu|Fronttafeleinbau|front panel mounting||montaje en "
    "panel frontal|montage en face avant|ugradnja u prednju ploču|előlapba építhető|montaggio su pannello "
    "frontale|パネル取付け|전면 패널 장착|montavimas priekiniame skydelyje|montāža priekšējā "
    "panelī|frontpaneelmontage|montaż w panelu czołowym|montagem em painel frontal|montaj în panou frontal|монтаж на "
    "переднюю панель|montáž do čelného panelu|vgradnja v sprednjo ploščo|ugradnja u prednju ploču|ön panel "
    "montajı|面板安装|面板安裝|muntatge en panell frontal|esipaneelile paigaldatav",
    "q.galvanised|поцинкована стомана|pozinkovaná ocel|Stahl verzinkt|galvanised steel|galvanized steel|acero "
    "galvanizado|acier zingué|pocinčani čelik|horganyzott acél|acciaio zincato|亜鉛めっき鋼|아연 도금강|cinkuotas "
    "plienas|cinkots tērauds|verzinkt staal|stal ocynkowana|aço galvanizado|oțel zincat|оцинкованная сталь|pozinkovaná "
    "oceľ|pocinkano jeklo|pocinkovani čelik|galvanizli çelik|镀锌钢|鍍鋅鋼|acer galvanitzat|tsingitud teras",
    "q.gantry|портал|portál|Portal|gantry||pórtico|portique|portal|portál|portale|ガントリ|갠트리|portalas|portāls|"
    "portaal|portal|pórtico|portal|портал|portál|portal|portal|portal|龙门|龍門|pòrtic|portaal",
    "q.gauge|с манометър|s manometrem|mit Manometer|with pressure gauge||con manómetro|avec manomètre|s "
    "manometrom|manométerrel|con manometro|圧力計付き|압력계 포함|su manometru|ar manometru|met manometer|z "
    "manometrem|com manômetro|cu manometru|с манометром|s manometrom|z manometrom|sa "
    "manometrom|manometreli|带压力表|附壓力錶|amb manòmetre|manomeetriga",
    "q.gear|с редуктор|s převodovkou|mit Getriebe|with gear unit||con reductor|avec réducteur|s "
    "reduktorom|hajtóművel|con riduttore|減速機付き|감속기 포함|su reduktoriumi|ar reduktoru|met tandwielkast|z "
    "przekładnią|com redutor|cu reductor|с редуктором|s prevodovkou|z reduktorjem|sa "
    "reduktorom|redüktörlü|带减速机|附減速機|amb reductor|reduktoriga",
    "q.green|зелен|zelená|grün|green||verde|vert|zelena|zöld|verde|緑|녹색|žalia|zaļa|groen|zielony|verde|verde|"
    "зелёный|zelená|zelena|zelena|yeşil|绿色|綠色|verd|roheline",
    "q.grey|сив|šedá|grau|grey|gray|gris|gris|siva|szürke|grigio|グレー|회색|pilka|pelēka|grijs|szary|cinza|gri|серый|"
    "sivá|siva|siva|gri|灰色|灰色|gris|hall",
    "q.guard|с предпазител|s ochranným krytem|mit Schutzhaube|with guard||con protección|avec capot de protection|sa "
    "štitnikom|védőburkolattal|con protezione|ガード付き|가드 포함|su apsauga|ar aizsargu|met beschermkap|z osłoną|com "
    "proteção|cu apărătoare|с защитным кожухом|s ochranným krytom|z zaščitnim pokrovom|sa "
    "štitnikom|koruyuculu|带护罩|附護罩|amb protecció|kaitsekattega",
    "q.handlever|с ръчен лост|s ruční pákou|mit Handhebel|with hand lever||con palanca manual|avec levier manuel|s "
    "ručnom polugom|kézikarral|con leva manuale|ハンドレバー付き|핸드 레버 포함|su rankine svirtimi|ar rokas sviru|met "
    "handhendel|z dźwignią ręczną|com alavanca manual|cu pârghie manuală|с ручным рычагом|s ručnou pákou|z ročno "
    "ročico|sa ručnom polugom|el kollu|带手柄|附手柄|amb palanca manual|käsihoovaga",
    "q.heavy|за тежки условия|pro vysoké zatížení|Schwerlast|heavy-duty||para cargas pesadas|charge lourde|za teška "
    "opterećenja|nagy terhelésű|per carichi pesanti|高負荷形|고하중형|didelės apkrovos|lielas slodzes|zwaarbelast|do "
    "dużych obciążeń|para serviço pesado|pentru sarcini grele|для тяжёлых нагрузок|pre vysoké zaťaženie|za velike "
    "obremenitve|za teška opterećenja|ağır hizmet tipi|重载型|重載型|per a càrregues pesades|raskeveo",
    "q.highcorr|висока защита от корозия|vysoká ochrana proti korozi|erhöhter Korrosionsschutz|high corrosion "
    "protection||alta protección anticorrosiva|protection anticorrosion renforcée|visoka zaštita od korozije|fokozott "
    "korrózióvédelem|elevata protezione anticorrosione|高耐食性|고내식성|padidinta apsauga nuo korozijos|paaugstināta "
    "aizsardzība pret koroziju|verhoogde corrosiebescherming|podwyższona ochrona antykorozyjna|alta proteção "
    "anticorrosiva|protecție anticorozivă ridicată|повышенная коррозионная стойкость|zvýšená ochrana proti "
    "korózii|povečana protikorozijska zaščita|povećana zaštita od korozije|yüksek korozyon "
    "koruması|高防腐蚀|高防腐蝕|alta protecció anticorrosiva|kõrgendatud korrosioonikaitse",
    "q.highflow|висок дебит|vysoký průtok|hoher Durchfluss|high flow rate||alto caudal|débit élevé|visoki protok|nagy "
    "átfolyás|portata elevata|大流量|고유량|didelis srautas|liela caurplūde|hoog debiet|wysoki przepływ|alta "
    "vazão|debit ridicat|высокий расход|vysoký prietok|visok pretok|visok protok|yüksek debi|大流量|大流量|cabal "
    "elevat|suur läbivool",
    "q.highsuction|висока скорост на засмукване|vysoký sací výkon|hohe Saugleistung|high suction rate||alto caudal de "
    "aspiración|débit d'aspiration élevé|visoki kapacitet usisa|nagy szívóteljesítmény|elevata portata di "
    "aspirazione|大流量形|고흡입률|didelis siurbimo našumas|liela sūkšanas jauda|hoge zuigcapaciteit|wysoka wydajność "
    "ssania|alta vazão de sucção|debit mare de aspirație|высокая производительность всасывания|vysoký sací "
    "výkon|visoka sesalna zmogljivost|visok kapacitet usisavanja|yüksek emiş kapasitesi|高吸入流量|高吸入流量|alt "
    "cabal d'aspiració|suur imivõimsus",
    "q.hightemp|високотемпературно изпълнение|vysokoteplotní provedení|Hochtemperaturausführung|high-temperature "
    "version||versión para altas temperaturas|version haute température|izvedba za visoke temperature|magas "
    "hőmérsékletű kivitel|versione per alte temperature|耐熱仕様|고온형|aukštos temperatūros variantas|augstas "
    "temperatūras versija|hogetemperatuuruitvoering|wersja wysokotemperaturowa|versão para altas temperaturas|versiune "
    "pentru temperaturi înalte|высокотемпературное исполнение|vysokoteplotné vyhotovenie|visokotemperaturna "
    "izvedba|izvedba za visoke temperature|yüksek sıcaklık versiyonu|耐高温型|耐高溫型|versió per a altes "
    "temperatures|kõrgtemperatuuriline versioon",
    "q.highvac|висок вакуум|vysoké vakuum|Hochvakuum|high vacuum||alto vacío|vide poussé|visoki vakuum|nagyvákuum|alto "
    "vuoto|高真空形|고진공|aukštas vakuumas|augsts vakuums|hoogvacuüm|wysoka próżnia|alto vácuo|vid înalt|высокий "
    "вакуум|vysoké vákuum|visok vakuum|visok vakuum|yüksek vakum|高真空|高真空|alt buit|kõrgvaakum",
    "q.idlereturn|с празен ход|s kladičkou s volnoběhem|mit Leerrücklauf|idle return||con retorno en vacío|à galet "
    "escamotable|s povratom u praznom hodu|üresjárati visszafutással|con ritorno a vuoto|片方向作動|단방향 작동|su "
    "tuščiąja eiga|ar tukšgaitas atgriešanos|met vrijloop|z jałowym powrotem|com retorno em vazio|cu revenire în gol|с "
    "холостым возвратом|s voľnobežným návratom|s prostim povratkom|sa povratkom u praznom hodu|boşta "
    "dönüşlü|单向作用|單向作用|amb retorn en buit|tühikäiguga tagasiliikumine",
    "q.inch|инчови размери|palcové rozměry|Zollabmessungen|inch dimensions||dimensiones en pulgadas|dimensions en "
    "pouces|dimenzije u inčima|colos méretek|dimensioni in pollici|インチサイズ|인치 치수|coliniai matmenys|collu "
    "izmēri|inch-afmetingen|wymiary calowe|dimensões em polegadas|dimensiuni în țoli|дюймовые размеры|palcové "
    "rozmery|colske mere|dimenzije u inčima|inç ölçüleri|英制尺寸|英制尺寸|dimensions en polzades|tollimõõdud",
    "q.inline|за вграждане в тръбопровод|průchozí|Inline|inline||en línea|en ligne|linijski|vezetékbe építhető|in "
    "linea|インライン形|인라인형|linijinis|līnijas|inline|przelotowy|em linha|în "
    "linie|проходной|priechodný|linijski|linijski|hat tipi|直通型|直通型|en línia|läbivoolu",
    "q.intgrip|вътрешно захващане|vnitřní uchopení|Innengreifen|internal gripping||agarre interior|préhension "
    "intérieure|unutarnje hvatanje|belső megfogás|presa interna|内径把持|내경 파지|vidinis griebimas|iekšējā "
    "satveršana|inwendig grijpen|chwytanie wewnętrzne|fixação interna|prindere interioară|внутренний захват|vnútorné "
    "uchopenie|notranje prijemanje|unutrašnje hvatanje|içten tutma|内夹持|內夾持|subjecció interior|sisehaare",
    "q.intthread|вътрешна резба на щока|vnitřní závit pístnice|Kolbenstangen-Innengewinde|female piston rod "
    "thread||rosca interior en el vástago|taraudage de tige|unutarnji navoj klipnjače|belső menetes dugattyúrúd|stelo "
    "con filettatura femmina|ロッド先端めねじ|피스톤 로드 암나사|stūmoklio koto vidinis sriegis|virzuļa kāta iekšējā "
    "vītne|zuigerstang met binnendraad|gwint wewnętrzny tłoczyska|rosca fêmea na haste|filet interior al "
    "tijei|внутренняя резьба штока|vnútorný závit piestnice|notranji navoj batnice|unutrašnji navoj klipnjače|piston "
    "kolu iç dişli|活塞杆内螺纹|活塞桿內螺紋|rosca interior a la tija|kolvivarda sisekeere",
    "q.iolink|IO-Link",
    "q.iso15552|ISO 15552",
    "q.iso5599|ISO 5599-1",
    "q.iso6431|ISO 6431",
    "q.iso6432|ISO 6432",
    "q.keyway|вал с призматична шпонка|hřídel s perem|Welle mit Passfeder|shaft with feather key||eje con "
    "chaveta|arbre avec clavette|vratilo s perom|reteszes tengely|albero con linguetta|キー溝付き軸|키 홈 "
    "샤프트|velenas su pleištu|vārpsta ar ķīli|as met spie|wał z wpustem|eixo com chaveta|arbore cu pană|вал со "
    "шпонкой|hriadeľ s perom|gred z moznikom|vratilo sa klinom|kamalı mil|带键槽轴|附鍵槽軸|eix amb clavilla|liistuga "
    "võll",
    "q.led|със светодиод|s LED|mit LED|with LED||con LED|avec LED|s LED-om|LED-del|con LED|LED付き|LED 포함|su šviesos "
    "diodu|ar gaismas diodi|met led|z diodą LED|com LED|cu LED|со светодиодом|s LED|z LED|sa "
    "LED|LED'li|带LED|附LED|amb LED|LED-ga",
    "q.licence|лиценз|licence|Lizenz|licence|license|licencia|licence|licenca|licenc|licenza|ライセンス|라이선스|"
    "licencija|licence|licentie|licencja|licença|licență|лицензия|licencia|licenca|licenca|lisans|许可证|授權|"
    "llicència|litsents",
    "q.lockable|заключваем|uzamykatelný|abschließbar|lockable||con cerradura|verrouillable|s mogućnošću "
    "zaključavanja|lezárható|bloccabile|ロック付き|잠금 가능|užrakinamas|slēdzams|afsluitbaar|zamykany|com trava|cu "
    "blocare|запираемый|uzamykateľný|zaklenljiv|sa mogućnošću zaključavanja|kilitlenebilir|可锁定|可鎖定|amb "
    "pany|lukustatav",
    "q.long|дълга|dlouhý|lang|long||largo|long|dugačka|hosszú|lungo|ロング|롱|ilgas|garš|lang|długi|longo|lung|длинная|"
    "dlhý|dolg|dugačka|uzun|长型|長型|llarg|pikk",
    "q.longelbow|удължен ъглов|prodloužené úhlové|L-Form lang|long elbow||codo largo|coude long|dugački kutni|hosszú "
    "könyök|a gomito lungo|ロングエルボ|롱 엘보|ilga alkūninė|garš leņķa|lang haaks|kolanko wydłużone|cotovelo "
    "longo|cot lung|удлинённый угловой|predĺžené uhlové|dolgi kotni|dugački ugaoni|uzun dirsek|加长弯头|加長彎頭|colze "
    "llarg|pikk nurk",
    "q.longstroke|дълъг ход|dlouhý zdvih|Langhub|long stroke||carrera larga|course longue|dugi hod|hosszú löket|corsa "
    "lunga|ロングストローク|롱 스트로크|ilga eiga|gara gaita|lange slag|długi skok|curso longo|cursă lungă|длинный "
    "ход|dlhý zdvih|dolg hod|dugi hod|uzun strok|长行程|長行程|cursa llarga|pikk käik",
    "q.lowtemp|нискотемпературно изпълнение|nízkoteplotní provedení|Tieftemperaturausführung|low-temperature "
    "version||versión para bajas temperaturas|version basse température|izvedba za niske temperature|alacsony "
    "hőmérsékletű kivitel|versione per basse temperature|低温仕様|저온형|žemos temperatūros variantas|zemas "
    "temperatūras versija|lagetemperatuuruitvoering|wersja niskotemperaturowa|versão para baixas temperaturas|versiune "
    "pentru temperaturi scăzute|низкотемпературное исполнение|nízkoteplotné vyhotovenie|nizkotemperaturna "
    "izvedba|izvedba za niske temperature|düşük sıcaklık versiyonu|耐低温型|耐低溫型|versió per a baixes "
    "temperatures|madaltemperatuuriline versioon",
    "q.lubricated|с омаслител|s přimazávačem|mit Öler|with lubricator||con lubricador|avec lubrificateur|sa "
    "zauljivačem|olajozóval|con lubrificatore|ルブリケータ付き|윤활기 포함|su tepaline|ar eļļotāju|met "
    "olievernevelaar|ze smarownicą|com lubrificador|cu lubrificator|с маслораспылителем|s primazávačom|z "
    "oljevalnikom|sa zauljivačem|yağlayıcılı|带油雾器|附油霧器|amb lubricador|õlitiga",
    "q.m12|щекер M12|konektor M12|Stecker M12|M12 plug||conector M12|connecteur M12|utikač M12|M12 "
    "csatlakozó|connettore M12|M12コネクタ|M12 플러그|M12 kištukas|M12 spraudnis|M12-stekker|wtyk M12|conector "
    "M12|mufă M12|разъём M12|konektor M12|vtič M12|utikač M12|M12 fiş|M12插头|M12插頭|connector M12|M12 pistik",
    "q.m8|щекер M8|konektor M8|Stecker M8|M8 plug||conector M8|connecteur M8|utikač M8|M8 csatlakozó|connettore "
    "M8|M8コネクタ|M8 플러그|M8 kištukas|M8 spraudnis|M8-stekker|wtyk M8|conector M8|mufă M8|разъём M8|konektor "
    "M8|vtič M8|utikač M8|M8 fiş|M8插头|M8插頭|connector M8|M8 pistik",
    "q.manual|ръчно задействан|ručně ovládaný|handbetätigt|manually actuated||de accionamiento manual|à commande "
    "manuelle|ručno upravljan|kézi működtetésű|ad azionamento manuale|手動操作|수동 작동식|rankinio valdymo|ar manuālu "
    "vadību|handbediend|sterowany ręcznie|de acionamento manual|acționat manual|с ручным управлением|ručne "
    "ovládaný|ročno krmiljen|ručno upravljan|elle kumandalı|手动|手動|d'accionament manual|käsitsi juhitav",
    "q.mini|миниатюрен|miniaturní|Miniatur|miniature||miniatura|miniature|minijaturni|miniatűr|miniaturizzato|"
    "ミニチュア|소형|miniatiūrinis|miniatūrs|miniatuur|miniaturowy|miniatura|miniatural|миниатюрный|miniatúrny|"
    "miniaturni|minijaturni|minyatür|微型|微型|miniatura|miniatuurne",
    "q.modbus|Modbus TCP",
    "q.multipin|многоизводна щекерна връзка|vícepólové připojení|Multipol-Anschluss|multi-pin plug "
    "connection||conexión multipolo|connexion multipolaire|višepolni priključak|többpólusú csatlakozás|connessione "
    "multipolare|マルチピン接続|멀티핀 커넥터 연결|daugiakontaktė jungtis|daudzkontaktu "
    "savienojums|multipolaansluiting|złącze wielopinowe|conexão multipolar|conexiune multipin|многоконтактный "
    "разъём|viacpólové pripojenie|večpolni priključek|višepolni priključak|çok pinli "
    "bağlantı|多针接口|多針介面|connexió multipol|mitmeviiguline ühendus",
    "q.namur|интерфейс NAMUR|rozhraní NAMUR|NAMUR-Schnittstelle|NAMUR interface||interfaz NAMUR|interface NAMUR|NAMUR "
    "sučelje|NAMUR interfész|interfaccia NAMUR|NAMURインタフェース|NAMUR 인터페이스|NAMUR sąsaja|NAMUR "
    "saskarne|NAMUR-interface|interfejs NAMUR|interface NAMUR|interfață NAMUR|интерфейс NAMUR|rozhranie NAMUR|vmesnik "
    "NAMUR|NAMUR interfejs|NAMUR arayüzü|NAMUR接口|NAMUR介面|interfície NAMUR|NAMUR-liides",
    "q.natrubber|естествен каучук|přírodní kaučuk|Naturkautschuk|natural rubber||caucho natural|caoutchouc "
    "naturel|prirodna guma|természetes kaucsuk|gomma naturale|天然ゴム|천연 고무|natūralus kaučiukas|dabīgais "
    "kaučuks|natuurrubber|kauczuk naturalny|borracha natural|cauciuc natural|натуральный каучук|prírodný "
    "kaučuk|naravni kavčuk|prirodna guma|doğal kauçuk|天然橡胶|天然橡膠|cautxú natural|looduslik kautšuk",
    "q.natural|естествен "
    "цвят|přírodní|natur|natural||natural|naturel|prirodna|natúr|naturale|ナチュラル|자연색|natūrali|dabīga|naturel|"
    "naturalny|natural|natural|натуральный|prírodná|naravna|prirodna|doğal|本色|本色|natural|naturaalne",
    "q.nbr|NBR",
    "q.nc|нормално затворен|v klidu zavřený|Öffner|normally closed||normalmente cerrado|normalement fermé|normalno "
    "zatvoren|alaphelyzetben zárt|normalmente chiuso|ノーマルクローズ|상시 닫힘|normaliai uždaras|normāli "
    "aizvērts|normaal gesloten|normalnie zamknięty|normalmente fechado|normal închis|нормально закрытый|v kľude "
    "zatvorený|normalno zaprt|normalno zatvoren|normalde kapalı|常闭|常閉|normalment tancat|tavaliselt suletud",
    "q.nickel|никелиран месинг|poniklovaná mosaz|Messing vernickelt|nickel-plated brass||latón niquelado|laiton "
    "nickelé|poniklana mjed|nikkelezett sárgaréz|ottone nichelato|ニッケルめっき真鍮|니켈 도금 황동|nikeliuotas "
    "žalvaris|niķelēts misiņš|vernikkeld messing|mosiądz niklowany|latão niquelado|alamă nichelată|никелированная "
    "латунь|poniklovaná mosadz|ponikljana medenina|poniklovani mesing|nikel kaplı pirinç|镀镍黄铜|鍍鎳黃銅|llautó "
    "niquelat|nikeldatud messing",
    "q.nipple|двоен нипел|dvojitá vsuvka|Doppelnippel|double nipple||niple doble|mamelon double|dvostruka "
    "nazuvica|kettős közcsavar|nipplo doppio|ニップル|더블 니플|dvigubas nipelis|dubultnipelis|dubbele nippel|złączka "
    "podwójna|niple duplo|niplu dublu|двойной ниппель|dvojitá vsuvka|dvojna nazivka|dvostruki nipl|çift "
    "nipel|双头接头|雙頭接頭|mugró doble|kaksiknippel",
    "q.no|нормално отворен|v klidu otevřený|Schließer|normally open||normalmente abierto|normalement ouvert|normalno "
    "otvoren|alaphelyzetben nyitott|normalmente aperto|ノーマルオープン|상시 열림|normaliai atviras|normāli "
    "atvērts|normaal open|normalnie otwarty|normalmente aberto|normal deschis|нормально открытый|v kľude "
    "otvorený|normalno odprt|normalno otvoren|normalde açık|常开|常開|normalment obert|tavaliselt avatud",
    "q.nonflush|монтаж не наравно|nezapuštěná montáž|nicht bündig einbaubar|non-flush mounting||montaje no "
    "enrasado|montage non noyé|ugradnja izvan ravnine|nem süllyeszthető|montaggio non a "
    "filo|非シールド形|비매립형|montuojamas nelygiai|neiegremdējama montāža|niet vlak inbouwbaar|montaż "
    "niezabudowany|montagem não embutida|montaj neîncastrat|невстраиваемый|nezapustená montáž|vgradnja izven "
    "ravnine|ugradnja van ravni|gömme olmayan montaj|非齐平安装|非齊平安裝|muntatge no enrasat|mittesüvistatav",
    "q.npn|NPN",
    "q.npt|резба NPT|závit NPT|NPT-Gewinde|NPT thread||rosca NPT|filetage NPT|navoj NPT|NPT menet|filettatura "
    "NPT|NPTねじ|NPT 나사|NPT sriegis|NPT vītne|NPT-schroefdraad|gwint NPT|rosca NPT|filet NPT|резьба NPT|závit "
    "NPT|navoj NPT|NPT navoj|NPT diş|NPT螺纹|NPT螺紋|rosca NPT|NPT keere",
    "q.opencable|кабел с отворен край|kabel s volným koncem|Kabel mit offenem Ende|cable with open end||cable con "
    "extremo abierto|câble extrémité libre|kabel sa slobodnim krajem|szabad végű kábel|cavo con estremità "
    "libera|バラ線ケーブル|오픈 엔드 케이블|kabelis su laisvu galu|kabelis ar brīvu galu|kabel met open einde|przewód "
    "z wolnym końcem|cabo com extremidade aberta|cablu cu capăt liber|кабель со свободным концом|kábel s voľným "
    "koncom|kabel s prostim koncem|kabl sa slobodnim krajem|açık uçlu kablo|开放端电缆|開放端電纜|cable amb extrem "
    "lliure|vaba otsaga kaabel",
    "q.oval|овална|oválná|oval|oval||ovalada|ovale|ovalna|ovális|ovale|オーバル形|타원형|ovali|ovāls|ovaal|owalna|oval|"
    "ovală|овальная|oválna|ovalna|ovalna|oval|椭圆形|橢圓形|oval|ovaalne",
    "q.pa|полиамид|polyamid|Polyamid|polyamide||poliamida|polyamide|poliamid|poliamid|poliammide|ポリアミド|폴리아미드|"
    "poliamidas|poliamīds|polyamide|poliamid|poliamida|poliamidă|полиамид|polyamid|poliamid|poliamid|poliamid|聚酰胺|"
    "聚醯胺|poliamida|polüamiid",
    "q.pe|полиетилен|polyetylen|Polyethylen|polyethylene||polietileno|polyéthylène|polietilen|polietilén|polietilene|"
    "ポリエチレン|폴리에틸렌|polietilenas|polietilēns|polyethyleen|polietylen|polietileno|polietilenă|полиэтилен|"
    "polyetylén|polietilen|polietilen|polietilen|聚乙烯|聚乙烯|polietilè|polüetüleen",
    "q.pfa|перфлуороалкокси (PFA)|perfluoroalkoxy (PFA)|Perfluoralkoxy (PFA)|perfluoroalkoxy (PFA)||perfluoroalcoxi "
    "(PFA)|perfluoroalkoxy (PFA)|perfluoroalkoksi (PFA)|perfluoralkoxi (PFA)|perfluoroalcossi (PFA)|フッ素樹脂 "
    "(PFA)|퍼플루오로알콕시 (PFA)|perfluoroalkoksi (PFA)|perfluoralkoksi (PFA)|perfluoralkoxy (PFA)|perfluoroalkoksy "
    "(PFA)|perfluoroalcóxi (PFA)|perfluoroalcoxi (PFA)|перфторалкокси (PFA)|perfluóralkoxy (PFA)|perfluoroalkoksi "
    "(PFA)|perfluoroalkoksi (PFA)|perfloroalkoksi (PFA)|全氟烷氧基 (PFA)|全氟烷氧基 (PFA)|perfluoroalcoxi "
    "(PFA)|perfluoroalkoksü (PFA)",
    "q.pickplace|pick and place|pick and place|Pick & Place|pick and place||pick and place|pick and place|pick and "
    "place|pick and place|pick and place|ピックアンドプレース|픽 앤 플레이스|pick and place|pick and place|pick and "
    "place|pick and place|pick and place|pick and place|pick and place|pick and place|pick and place|pick and "
    "place|pick and place|拾取和放置|取放|pick and place|pick and place",
    "q.piloted|с пилотно управление|pilotně ovládaný|entsperrbar|piloted||pilotado|piloté|pilotski "
    "upravljan|vezérelt|pilotato|パイロット操作形|파일럿 작동식|pilotinio valdymo|pilotvadāms|ontgrendelbaar|sterowany "
    "pilotowo|pilotado|pilotat|с пилотным управлением|pilotne ovládaný|pilotno krmiljen|pilotski upravljan|pilot "
    "kumandalı|先导控制|先導控制|pilotat|eelsuunatav",
    "q.plainguide|плъзгащо направляващо|kluzné vedení|Gleitführung|plain-bearing guide||guía de deslizamiento|guidage "
    "lisse|klizna vodilica|siklóvezeték|guida a strisciamento|すべりガイド|슬라이드 가이드|slydimo "
    "kreipiamoji|slīdvadotne|glijgeleiding|prowadnica ślizgowa|guia deslizante|ghidaj cu alunecare|направляющая "
    "скольжения|klzné vedenie|drsno vodilo|klizna vođica|kaymalı kılavuz|滑动导轨|滑動導軌|guia de "
    "lliscament|liugjuhik",
    "q.plastic|пластмаса|plast|Kunststoff|plastic||plástico|plastique|plastika|műanyag|plastica|樹脂|플라스틱|"
    "plastikas|plastmasa|kunststof|tworzywo "
    "sztuczne|plástico|plastic|пластик|plast|plastika|plastika|plastik|塑料|塑膠|plàstic|plast",
    "q.plug|с щекер|s konektorem|mit Stecker|with plug||con conector|avec connecteur|s utikačem|csatlakozóval|con "
    "connettore|コネクタ付き|플러그 포함|su kištuku|ar spraudni|met stekker|z wtykiem|com conector|cu mufă|с "
    "разъёмом|s konektorom|z vtičem|sa utikačem|fişli|带插头|附插頭|amb connector|pistikuga",
    "q.plugboth|щекери в двата края|konektory na obou koncích|Stecker an beiden Enden|plug at both ends||conectores en "
    "ambos extremos|connecteurs aux deux extrémités|utikači na oba kraja|mindkét végén csatlakozó|connettori su "
    "entrambe le estremità|両端コネクタ|양단 플러그|kištukai abiejuose galuose|spraudņi abos galos|stekkers aan beide "
    "uiteinden|wtyki na obu końcach|conectores nas duas extremidades|mufe la ambele capete|разъёмы с обеих "
    "сторон|konektory na oboch koncoch|vtiči na obeh koncih|utikači na oba kraja|iki ucu "
    "fişli|两端插头|兩端插頭|connectors als dos extrems|pistikud mõlemas otsas",
    "q.pneumatic|пневматичен|pneumatický|pneumatisch|pneumatic||neumático|pneumatique|pneumatski|pneumatikus|"
    "pneumatico|空気圧式|공압식|pneumatinis|pneimatisks|pneumatisch|pneumatyczny|pneumático|pneumatic|пневматический|"
    "pneumatický|pnevmatski|pneumatski|pnömatik|气动|氣動|pneumàtic|pneumaatiline",
    "q.pnp|PNP",
    "q.possense|отчитане на положението|snímání polohy|Positionserfassung|position sensing||detección de "
    "posición|détection de position|detekcija položaja|helyzetérzékelés|rilevamento della posizione|位置検出|위치 "
    "감지|padėties nustatymas|pozīcijas noteikšana|positiedetectie|detekcja położenia|detecção de posição|detectarea "
    "poziției|определение положения|snímanie polohy|zaznavanje položaja|detekcija položaja|konum "
    "algılama|位置检测|位置偵測|detecció de posició|asendi tuvastamine",
    "q.pp|полипропилен|polypropylen|Polypropylen|polypropylene||polipropileno|polypropylène|polipropilen|polipropilén|"
    "polipropilene|ポリプロピレン|폴리프로필렌|polipropilenas|polipropilēns|polypropyleen|polipropylen|polipropileno|"
    "polipropilenă|полипропилен|polypropylén|polipropilen|polipropilen|polipropilen|聚丙烯|聚丙烯|polipropilè|"
    "polüpropüleen",
    "q.profibus|PROFIBUS",
    "q.profinet|PROFINET",
    "q.progressive|прогресивна характеристика|progresivní charakteristika|progressive Kennlinie|progressive "
    "characteristic||característica progresiva|caractéristique progressive|progresivna karakteristika|progresszív "
    "jelleggörbe|caratteristica progressiva|プログレッシブ特性|점진 특성|progresyvi charakteristika|progresīvs "
    "raksturlielums|progressieve karakteristiek|charakterystyka progresywna|característica progressiva|caracteristică "
    "progresivă|прогрессивная характеристика|progresívna charakteristika|progresivna karakteristika|progresivna "
    "karakteristika|progresif karakteristik|渐进特性|漸進特性|característica progressiva|progressiivne karakteristik",
    "q.pur|полиуретан|polyuretan|Polyurethan|polyurethane||poliuretano|polyuréthane|poliuretan|poliuretán|poliuretano|"
    "ポリウレタン|폴리우레탄|poliuretanas|poliuretāns|polyurethaan|poliuretan|poliuretano|poliuretan|полиуретан|"
    "polyuretán|poliuretan|poliuretan|poliüretan|聚氨酯|聚氨酯|poliuretà|polüuretaan",
    "q.pushin|с бърза връзка|s nástrčnou přípojkou|mit Steckanschluss|push-in connector||con conexión rápida|avec "
    "raccord instantané|s utičnim priključkom|dugaszolható csatlakozóval|con raccordo "
    "istantaneo|ワンタッチ継手付き|원터치 피팅 포함|su įkišamąja jungtimi|ar spraudņa savienojumu|met "
    "insteekaansluiting|ze złączem wtykowym|com conexão instantânea|cu racord rapid|с быстроразъёмным соединением|s "
    "nástrčnou prípojkou|z vtičnim priključkom|sa utičnim priključkom|geçmeli bağlantılı|带快插接头|附快插接頭|amb "
    "connexió ràpida|pistikühendusega",
    "q.rearconn|заден присъединителен отвор|zadní připojení|Anschluss hinten|rear connection||conexión "
    "posterior|raccordement arrière|stražnji priključak|hátsó csatlakozás|attacco posteriore|背面接続|후면 연결|galinė "
    "jungtis|aizmugurējais pieslēgums|aansluiting achter|przyłącze tylne|conexão traseira|racord posterior|заднее "
    "подключение|zadné pripojenie|zadnji priključek|zadnji priključak|arka bağlantı|背面接口|背面接口|connexió "
    "posterior|tagaühendus",
    "q.red|червен|červená|rot|red||rojo|rouge|crvena|piros|rosso|赤|빨강|raudona|sarkana|rood|czerwony|vermelho|roșu|"
    "красный|červená|rdeča|crvena|kırmızı|红色|紅色|vermell|punane",
    "q.redmark|с регулируем маркер|s nastavitelnou značkou|mit einstellbarer Marke|with adjustable marker||con marca "
    "ajustable|avec repère réglable|s podesivom oznakom|állítható jelölővel|con indice "
    "regolabile|調整式マーカ付き|조정식 마커 포함|su reguliuojama žyme|ar regulējamu atzīmi|met instelbare "
    "markering|ze wskaźnikiem regulowanym|com marcador ajustável|cu marcaj reglabil|с регулируемой меткой|s "
    "nastaviteľnou značkou|z nastavljivo oznako|sa podesivom oznakom|ayarlanabilir işaretli|带可调标记|附可調標記|amb "
    "marca ajustable|reguleeritava märgisega",
    "q.reducer|редуциращ|redukční|reduziert|reducing||reductor|réduit|redukcijski|szűkítő|riduttore|異径|레듀서|"
    "redukcinis|reducējošs|verloop|redukcyjna|redutor|reducție|переходной|redukčné|reducirni|redukcioni|redüksiyonlu|"
    "变径|變徑|reductor|üleminek",
    "q.reed|геркон|jazýčkový kontakt|Reedkontakt|reed contact||contacto Reed|contact Reed|reed "
    "kontakt|reed-kontaktus|contatto reed|リードスイッチ|리드 접점|herkonas|hermētiskais "
    "kontakts|reedcontact|kontaktron|contato reed|contact reed|геркон|jazýčkový kontakt|reed kontakt|rid kontakt|reed "
    "kontak|舌簧触点|簧片接點|contacte reed|reed-kontakt",
    "q.remoteio|отдалечени входове/изходи|vzdálené vstupy/výstupy|dezentrale E/A|remote I/O||E/S remotas|E/S "
    "déportées|udaljeni U/I|távoli I/O|I/O remoti|リモートI/O|원격 I/O|nuotoliniai įėjimai/išėjimai|attālinātā "
    "I/O|decentrale I/O|zdalne we/wy|E/S remotas|I/O la distanță|удалённый ввод-вывод|vzdialené "
    "vstupy/výstupy|oddaljeni V/I|udaljeni U/I|uzak G/Ç|远程I/O|遠端I/O|E/S remotes|kaug-I/O",
    "q.roller|с ролка|s kladkou|mit Rolle|with roller||con rodillo|avec galet|s kotačićem|görgővel|con "
    "rullo|ローラ付き|롤러 포함|su ritinėliu|ar rullīti|met rol|z rolką|com rolete|cu rolă|с роликом|s kladkou|s "
    "kolesom|sa točkićem|makaralı|带滚轮|附滾輪|amb corró|rulliga",
    "q.round|кръгла|kruhová|rund|round||redonda|ronde|okrugla|kerek|tonda|丸形|원형|apvali|apaļa|rond|okrągła|redonda|"
    "rotundă|круглая|kruhová|okrogla|okrugla|yuvarlak|圆形|圓形|rodona|ümar",
    "q.sa|еднодействащ|jednočinný|einfachwirkend|single-acting||de simple efecto|simple effet|jednoradni|egyszeres "
    "működésű|a semplice effetto|単動形|단동형|vienpusio veikimo|vienpusējas darbības|enkelwerkend|jednostronnego "
    "działania|de simples ação|cu simplu efect|одностороннего действия|jednočinný|enosmerni|jednosmernog dejstva|tek "
    "etkili|单作用|單作用|de simple efecte|ühepoolse toimega",
    "q.safety|функции за безопасност|bezpečnostní funkce|Sicherheitsfunktionen|safety functions||funciones de "
    "seguridad|fonctions de sécurité|sigurnosne funkcije|biztonsági funkciók|funzioni di sicurezza|安全機能|안전 "
    "기능|saugos funkcijos|drošības funkcijas|veiligheidsfuncties|funkcje bezpieczeństwa|funções de segurança|funcții "
    "de siguranță|функции безопасности|bezpečnostné funkcie|varnostne funkcije|bezbednosne funkcije|güvenlik "
    "fonksiyonları|安全功能|安全功能|funcions de seguretat|ohutusfunktsioonid",
    "q.selfadj|самонастройващ "
    "се|samonastavitelný|selbsteinstellend|self-adjusting||autoajustable|auto-réglable|samopodesivi|önbeállító|"
    "autoregolante|自動調整形|자동 조정식|savaime "
    "prisiderinantis|pašregulējošs|zelfinstellend|samonastawny|autoajustável|autoreglabil|самонастраивающийся|"
    "samonastaviteľný|samonastavljiv|samopodesivi|kendinden ayarlı|自调节|自調節|autoajustable|isereguleeruv",
    "q.separation|с разделяне на канала|s oddělením kanálů|mit Kanaltrennung|with duct separation||con separación de "
    "canales|avec séparation des canaux|s odvajanjem kanala|csatornaelválasztással|con separazione dei "
    "canali|流路分離付き|채널 분리 포함|su kanalų atskyrimu|ar kanālu atdalīšanu|met kanaalscheiding|z separacją "
    "kanałów|com separação de canais|cu separarea canalelor|с разделением каналов|s oddelením kanálov|z ločitvijo "
    "kanalov|sa odvajanjem kanala|kanal ayırmalı|带通道隔断|附通道隔斷|amb separació de canals|kanalieraldusega",
    "q.silicone|силикон|silikon|Silikon|silicone||silicona|silicone|silikon|szilikon|silicone|シリコン|실리콘|"
    "silikonas|silikons|siliconen|silikon|silicone|silicon|силикон|silikón|silikon|silikon|silikon|硅胶|矽膠|silicona|"
    "silikoon",
    "q.silver|сребрист|stříbrná|silber|silver||plateado|argent|srebrna|ezüst|argento|シルバー|은색|sidabrinė|sudraba|"
    "zilver|srebrny|prata|argintiu|серебристый|strieborná|srebrna|srebrna|gümüş|银色|銀色|platejat|hõbedane",
    "q.sitelicence|лиценз за обект|licence pro lokalitu|Standortlizenz|site licence|site license|licencia de "
    "sede|licence de site|licenca za lokaciju|telephelyi licenc|licenza per sede|サイトライセンス|사이트 "
    "라이선스|vietos licencija|vietas licence|vestigingslicentie|licencja na lokalizację|licença de local|licență de "
    "sediu|лицензия на площадку|licencia pre lokalitu|licenca za lokacijo|licenca za lokaciju|tesis "
    "lisansı|站点许可证|站點授權|llicència de seu|asukohalitsents",
    "q.sleeve|муфа|nátrubek|Muffe|sleeve||manguito|manchon|spojnica|karmantyú|manicotto|ソケット|슬리브|mova|uzmava|"
    "mof|mufa|luva|mufă|муфта|nátrubok|objemka|spojnica|manşon|管箍|管箍|maniguet|muhv",
    "q.slotted|с прорез за отвертка|se šroubem s drážkou|mit Schlitzschraube|slotted screw||con tornillo ranurado|avec "
    "vis à fente|s urezanim vijkom|hornyos csavarral|con vite a intaglio|すり割り付き|일자 나사|su įpjautu varžtu|ar "
    "rievskrūvi|met sleufschroef|ze śrubą z nacięciem|com parafuso fendido|cu șurub cu cap crestat|со шлицевым "
    "винтом|so skrutkou s drážkou|z vijakom z zarezo|sa urezanim zavrtnjem|yarıklı vidalı|一字螺钉|一字螺絲|amb cargol "
    "ranurat|piluga kruviga",
    "q.soft|мека характеристика|měkká charakteristika|weiche Kennlinie|soft characteristic||característica "
    "suave|caractéristique souple|meka karakteristika|lágy jelleggörbe|caratteristica morbida|ソフト特性|소프트 "
    "특성|minkšta charakteristika|mīksts raksturlielums|zachte karakteristiek|charakterystyka miękka|característica "
    "suave|caracteristică moale|мягкая характеристика|mäkká charakteristika|mehka karakteristika|meka "
    "karakteristika|yumuşak karakteristik|软特性|軟特性|característica suau|pehme karakteristik",
    "q.spindle|шпинделно задвижване|vřetenový pohon|Spindeltrieb|spindle drive||accionamiento por husillo|entraînement "
    "par vis|vretenasti pogon|orsós hajtás|azionamento a vite|ボールねじ駆動|스핀들 구동|sraigtinė pavara|vārpstas "
    "piedziņa|spindelaandrijving|napęd śrubowy|acionamento por fuso|acționare cu șurub|винтовой привод|vretenový "
    "pohon|vretenski pogon|vretenasti pogon|vidalı tahrik|丝杠驱动|螺桿驅動|accionament per fus|spindelajam",
    "q.springloaded|с пружина|odpružený|gefedert|spring-loaded||con muelle|à ressort|s "
    "oprugom|rugós|molleggiato|スプリング付き|스프링식|spyruoklinis|atsperots|geveerd|sprężynowy|com mola|cu "
    "arc|подпружиненный|odpružený|vzmeten|sa oprugom|yaylı|带弹簧|附彈簧|amb molla|vedruga",
    "q.springret|с пружинно възвръщане|s vratnou pružinou|mit Federrückstellung|spring return||retorno por "
    "muelle|rappel par ressort|povrat oprugom|rugós visszatérítés|ritorno a molla|スプリングリターン|스프링 "
    "리턴|spyruoklinis grąžinimas|atsperes atgriešana|veerteruggang|powrót sprężyną|retorno por mola|revenire cu "
    "arc|пружинный возврат|vratná pružina|vzmetna vrnitev|povratak oprugom|yay geri dönüşlü|弹簧复位|彈簧復位|retorn "
    "per molla|vedrutagastus",
    "q.squarerod|защита срещу завъртане на щока|pístnice zajištěná proti otáčení|verdrehgesicherte "
    "Kolbenstange|non-rotating piston rod||vástago antigiro|tige antirotation|klipnjača zaštićena od "
    "zakretanja|elfordulás ellen biztosított dugattyúrúd|stelo antirotazione|回り止めロッド|회전 방지 피스톤 "
    "로드|nesisukantis stūmoklio kotas|negriežams virzuļa kāts|tegen verdraaien beveiligde zuigerstang|tłoczysko "
    "zabezpieczone przed obrotem|haste antigiro|tijă antirotire|шток с защитой от проворота|piestnica zaistená proti "
    "otáčaniu|batnica, zaščitena pred zasukom|klipnjača zaštićena od okretanja|dönmez piston "
    "kolu|防转活塞杆|防轉活塞桿|tija antigir|pöördekindel kolvivars",
    "q.stainless|неръждаема стомана|nerezová ocel|Edelstahl|stainless steel||acero inoxidable|acier "
    "inoxydable|nehrđajući čelik|korrózióálló acél|acciaio inossidabile|ステンレス鋼|스테인리스강|nerūdijantysis "
    "plienas|nerūsējošais tērauds|roestvast staal|stal nierdzewna|aço inoxidável|oțel inoxidabil|нержавеющая "
    "сталь|nehrdzavejúca oceľ|nerjavno jeklo|nerđajući čelik|paslanmaz çelik|不锈钢|不鏽鋼|acer inoxidable|roostevaba "
    "teras",
    "q.stainlessrod|щок от неръждаема стомана|pístnice z nerezové oceli|Kolbenstange aus Edelstahl|stainless steel "
    "piston rod||vástago de acero inoxidable|tige en acier inoxydable|klipnjača od nehrđajućeg čelika|korrózióálló "
    "acél dugattyúrúd|stelo in acciaio inossidabile|ステンレスロッド|스테인리스 피스톤 로드|nerūdijančio plieno "
    "kotas|nerūsējošā tērauda kāts|roestvaststalen zuigerstang|tłoczysko ze stali nierdzewnej|haste de aço "
    "inoxidável|tijă din oțel inoxidabil|шток из нержавеющей стали|piestnica z nehrdzavejúcej ocele|batnica iz "
    "nerjavnega jekla|klipnjača od nerđajućeg čelika|paslanmaz çelik piston kolu|不锈钢活塞杆|不鏽鋼活塞桿|tija d'acer "
    "inoxidable|roostevabast terasest kolvivars",
    "q.straight|прав|přímé|gerade|straight||recto|droit|ravni|egyenes|diritto|ストレート|스트레이트|tiesi|taisns|recht|"
    "prosta|reto|drept|прямой|priame|ravni|pravi|düz|直通|直通|recte|sirge",
    "q.straightsock|права букса|přímá zásuvka|gerade Dose|straight socket||conector recto|connecteur droit|ravna "
    "utičnica|egyenes csatlakozó|connettore diritto|ストレートソケット|스트레이트 소켓|tiesus lizdas|taisna "
    "ligzda|rechte contrastekker|gniazdo proste|conector reto|mufă dreaptă|прямой разъём|priama zásuvka|ravna "
    "vtičnica|prava utičnica|düz soket|直插座|直插座|connector recte|sirge pesa",
    "q.supply|с допълнително захранване|s přídavným napájením|mit Zusatzeinspeisung|with additional supply||con "
    "alimentación adicional|avec alimentation supplémentaire|s dodatnim napajanjem|kiegészítő betáplálással|con "
    "alimentazione supplementare|追加給気付き|추가 공급 포함|su papildomu maitinimu|ar papildu padevi|met extra "
    "voeding|z dodatkowym zasilaniem|com alimentação adicional|cu alimentare suplimentară|с дополнительным питанием|s "
    "prídavným napájaním|z dodatnim napajanjem|sa dodatnim napajanjem|ek beslemeli|带附加供气|附附加供氣|amb "
    "alimentació addicional|lisatoitega",
    "q.supplyair|дроселиране на входящия въздух|škrcení přiváděného vzduchu|Zuluftdrosselung|supply air flow "
    "control||estrangulación del aire de alimentación|réglage à l'admission|prigušivanje dovodnog zraka|bevezetett "
    "levegő fojtása|regolazione in alimentazione|メータイン|공급 유량 제어|tiekiamo oro droseliavimas|pieplūdes gaisa "
    "droselēšana|toevoerluchtsmoring|dławienie powietrza zasilającego|controle de fluxo de alimentação|drosel pe "
    "alimentare|дросселирование на входе|škrtenie privádzaného vzduchu|dušenje dovodnega zraka|prigušivanje dovodnog "
    "vazduha|besleme havası kısma|进气节流|進氣節流|estrangulació de l'aire d'alimentació|sissevooluõhu drosseldamine",
    "q.swivel|въртящ "
    "се|otočné|drehbar|swivel||giratorio|orientable|okretni|elforgatható|orientabile|ユニバーサル|회전형|pasukamas|"
    "grozāms|draaibaar|obrotowe|giratório|rotativ|поворотный|otočné|vrtljivi|obrtni|döner|旋转型|旋轉型|giratori|"
    "pööratav",
    "q.tee|Т-образен|T-kus|T-Form|T-connector||en T|en T|T-komad|T-idom|a T|ティー|티|T formos|T "
    "veida|T-stuk|trójnik|em T|în T|тройник|T-kus|T-kos|T-komad|T tipi|三通|三通|en T|T-liitmik",
    "q.threeway|трипътен|třícestný|3-Wege|3-way||de 3 vías|3 voies|troputni|háromutas|a 3 vie|3方向|3방향|trijų "
    "krypčių|trīsceļu|3-weg|trójdrogowy|de 3 vias|cu 3 căi|трёхходовой|trojcestný|tripotni|trokraki|3 "
    "yollu|三通式|三通式|de 3 vies|kolmekäiguline",
    "q.throughrod|проходен щок|průchozí pístnice|durchgehende Kolbenstange|through piston rod||vástago pasante|tige "
    "traversante|prolazna klipnjača|átmenő dugattyúrúd|stelo passante|両ロッド|양로드|kiaurinis stūmoklio "
    "kotas|caurejošs virzuļa kāts|doorgaande zuigerstang|tłoczysko dwustronne|haste passante|tijă bilaterală|сквозной "
    "шток|priechodná piestnica|prehodna batnica|prolazna klipnjača|çift taraflı piston kolu|双出杆|雙出桿|tija "
    "passant|läbiv kolvivars",
    "q.toggle|с коленчат лост|s kolenovou pákou|mit Kniehebel|with toggle lever||con palanca acodada|avec "
    "genouillère|s koljenastom polugom|könyökemelővel|con leva a ginocchiera|トグル機構付き|토글 레버 포함|su alkūnine "
    "svirtimi|ar ceļveida sviru|met kniehefboom|z dźwignią kolanową|com alavanca articulada|cu pârghie cu genunchi|с "
    "коленчатым рычагом|s kolenovou pákou|s kolenastim vzvodom|sa kolenastom polugom|dirsek "
    "kollu|带肘节杆|附肘節桿|amb palanca de genoll|põlvhoovaga",
    "q.twoway|двупътен|dvoucestný|2-Wege|2-way||de 2 vías|2 voies|dvoputni|kétutas|a 2 vie|2方向|2방향|dviejų "
    "krypčių|divceļu|2-weg|dwudrogowy|de 2 vias|cu 2 căi|двухходовой|dvojcestný|dvopotni|dvokraki|2 "
    "yollu|两通式|兩通式|de 2 vies|kahekäiguline",
    "q.vacswitch|с вакуумен превключвател|s vakuovým spínačem|mit Vakuumschalter|with vacuum switch||con "
    "vacuostato|avec vacuostat|s vakuumskom sklopkom|vákuumkapcsolóval|con vacuostato|真空スイッチ付き|진공 스위치 "
    "포함|su vakuumo jungikliu|ar vakuuma slēdzi|met vacuümschakelaar|z wakuostatem|com vacuostato|cu vacuostat|с "
    "вакуумным реле|s vákuovým spínačom|z vakuumskim stikalom|sa vakuumskim prekidačem|vakum "
    "anahtarlı|带真空开关|附真空開關|amb vacuòstat|vaakumlülitiga",
    "q.w32nc|3/2-пътен, нормално затворен|3/2cestný, v klidu zavřený|3/2-Wege, geschlossen|3/2-way, normally "
    "closed||3/2 vías, normalmente cerrada|3/2 voies, normalement fermé|3/2-putni, normalno zatvoren|3/2-utas, "
    "alaphelyzetben zárt|3/2 vie, normalmente chiusa|3ポート、ノーマルクローズ|3/2방향, 상시 닫힘|3/2 krypčių, "
    "normaliai uždaras|3/2 ceļu, normāli aizvērts|3/2-weg, normaal gesloten|3/2-drogowy, normalnie zamknięty|3/2 vias, "
    "normalmente fechada|3/2 căi, normal închisă|3/2-ходовой, нормально закрытый|3/2-cestný, v kľude "
    "zatvorený|3/2-potni, normalno zaprt|3/2-kraki, normalno zatvoren|3/2 yollu, normalde "
    "kapalı|二位三通，常闭|二位三通，常閉|3/2 vies, normalment tancada|3/2-käiguline, tavaliselt suletud",
    "q.w32no|3/2-пътен, нормално отворен|3/2cestný, v klidu otevřený|3/2-Wege, offen|3/2-way, normally open||3/2 vías, "
    "normalmente abierta|3/2 voies, normalement ouvert|3/2-putni, normalno otvoren|3/2-utas, alaphelyzetben "
    "nyitott|3/2 vie, normalmente aperta|3ポート、ノーマルオープン|3/2방향, 상시 열림|3/2 krypčių, normaliai "
    "atviras|3/2 ceļu, normāli atvērts|3/2-weg, normaal open|3/2-drogowy, normalnie otwarty|3/2 vias, normalmente "
    "aberta|3/2 căi, normal deschisă|3/2-ходовой, нормально открытый|3/2-cestný, v kľude otvorený|3/2-potni, normalno "
    "odprt|3/2-kraki, normalno otvoren|3/2 yollu, normalde açık|二位三通，常开|二位三通，常開|3/2 vies, normalment "
    "oberta|3/2-käiguline, tavaliselt avatud",
    "q.w52|5/2-пътен, моностабилен|5/2cestný, monostabilní|5/2-Wege, monostabil|5/2-way, monostable||5/2 vías, "
    "monoestable|5/2 voies, monostable|5/2-putni, monostabilan|5/2-utas, monostabil|5/2 vie, "
    "monostabile|5ポート、シングルソレノイド|5/2방향, 단안정|5/2 krypčių, monostabilus|5/2 ceļu, monostabils|5/2-weg, "
    "monostabiel|5/2-drogowy, monostabilny|5/2 vias, monoestável|5/2 căi, monostabilă|5/2-ходовой, "
    "моностабильный|5/2-cestný, monostabilný|5/2-potni, monostabilen|5/2-kraki, monostabilan|5/2 yollu, "
    "monostabil|二位五通，单稳态|二位五通，單穩態|5/2 vies, monoestable|5/2-käiguline, monostabiilne",
    "q.w52bi|5/2-пътен, бистабилен|5/2cestný, bistabilní|5/2-Wege, bistabil|5/2-way, bistable||5/2 vías, biestable|5/2 "
    "voies, bistable|5/2-putni, bistabilan|5/2-utas, bistabil|5/2 vie, bistabile|5ポート、ダブルソレノイド|5/2방향, "
    "쌍안정|5/2 krypčių, bistabilus|5/2 ceļu, bistabils|5/2-weg, bistabiel|5/2-drogowy, bistabilny|5/2 vias, "
    "biestável|5/2 căi, bistabilă|5/2-ходовой, бистабильный|5/2-cestný, bistabilný|5/2-potni, bistabilen|5/2-kraki, "
    "bistabilan|5/2 yollu, bistabil|二位五通，双稳态|二位五通，雙穩態|5/2 vies, biestable|5/2-käiguline, bistabiilne",
    "q.w53c|5/3-пътен, средно положение затворено|5/3cestný, střední poloha uzavřená|5/3-Wege, Mittelstellung "
    "geschlossen|5/3-way, mid-position closed||5/3 vías, centro cerrado|5/3 voies, centre fermé|5/3-putni, srednji "
    "položaj zatvoren|5/3-utas, középállásban zárt|5/3 vie, centri chiusi|5ポート、クローズドセンタ|5/3방향, 중립 "
    "닫힘|5/3 krypčių, vidurinė padėtis uždara|5/3 ceļu, vidējā pozīcija aizvērta|5/3-weg, middenstand "
    "gesloten|5/3-drogowy, położenie środkowe zamknięte|5/3 vias, centro fechado|5/3 căi, poziție mediană "
    "închisă|5/3-ходовой, среднее положение закрыто|5/3-cestný, stredná poloha uzavretá|5/3-potni, srednja lega "
    "zaprta|5/3-kraki, srednji položaj zatvoren|5/3 yollu, orta konum kapalı|三位五通，中封式|三位五通，中封式|5/3 "
    "vies, centre tancat|5/3-käiguline, keskasend suletud",
    "q.w53e|5/3-пътен, средно положение обезвъздушено|5/3cestný, střední poloha odvětraná|5/3-Wege, Mittelstellung "
    "entlüftet|5/3-way, mid-position exhausted||5/3 vías, centro a escape|5/3 voies, centre à l'échappement|5/3-putni, "
    "srednji položaj odzračen|5/3-utas, középállásban légtelenített|5/3 vie, centri in "
    "scarico|5ポート、エキゾーストセンタ|5/3방향, 중립 배기|5/3 krypčių, vidurinė padėtis nuorinta|5/3 ceļu, vidējā "
    "pozīcija atgaisota|5/3-weg, middenstand ontlucht|5/3-drogowy, położenie środkowe odpowietrzone|5/3 vias, centro "
    "em escape|5/3 căi, poziție mediană în evacuare|5/3-ходовой, среднее положение на выхлоп|5/3-cestný, stredná "
    "poloha odvzdušnená|5/3-potni, srednja lega odzračena|5/3-kraki, srednji položaj odzračen|5/3 yollu, orta konum "
    "egzoz|三位五通，中泄式|三位五通，中洩式|5/3 vies, centre a escapament|5/3-käiguline, keskasend õhutatud",
    "q.w53p|5/3-пътен, средно положение под налягане|5/3cestný, střední poloha pod tlakem|5/3-Wege, Mittelstellung "
    "druckbeaufschlagt|5/3-way, mid-position pressurised|5/3-way, mid-position pressurized|5/3 vías, centro a "
    "presión|5/3 voies, centre sous pression|5/3-putni, srednji položaj pod tlakom|5/3-utas, középállásban nyomás "
    "alatt|5/3 vie, centri in pressione|5ポート、プレッシャセンタ|5/3방향, 중립 가압|5/3 krypčių, vidurinė padėtis su "
    "slėgiu|5/3 ceļu, vidējā pozīcija zem spiediena|5/3-weg, middenstand onder druk|5/3-drogowy, położenie środkowe "
    "pod ciśnieniem|5/3 vias, centro pressurizado|5/3 căi, poziție mediană sub presiune|5/3-ходовой, среднее положение "
    "под давлением|5/3-cestný, stredná poloha pod tlakom|5/3-potni, srednja lega pod tlakom|5/3-kraki, srednji položaj "
    "pod pritiskom|5/3 yollu, orta konum basınçlı|三位五通，中压式|三位五通，中壓式|5/3 vies, centre a "
    "pressió|5/3-käiguline, keskasend rõhu all",
    "q.webserver|с уеб сървър|s webovým serverem|mit Webserver|with web server||con servidor web|avec serveur web|s "
    "web poslužiteljem|webszerverrel|con web server|Webサーバ付き|웹 서버 포함|su žiniatinklio serveriu|ar tīmekļa "
    "serveri|met webserver|z serwerem WWW|com servidor web|cu server web|с веб-сервером|s webovým serverom|s spletnim "
    "strežnikom|sa veb serverom|web sunuculu|带Web服务器|附Web伺服器|amb servidor web|veebiserveriga",
    "q.weldres|устойчив на заваръчни пръски|odolný proti svářecím okujím|schweißspritzerfest|weld "
    "spatter-resistant||resistente a las salpicaduras de soldadura|résistant aux projections de soudure|otporan na "
    "prskanje zavarivanja|hegesztőfröccs-álló|resistente agli spruzzi di saldatura|溶接スパッタ対応|용접 스패터 "
    "방지|atsparus suvirinimo purslams|metināšanas šļakatizturīgs|lasspatbestendig|odporny na odpryski "
    "spawalnicze|resistente a respingos de solda|rezistent la stropii de sudură|стойкий к сварочным брызгам|odolný "
    "voči zváracím rozstrekom|odporen proti varilnim brizgom|otporan na prskanje pri zavarivanju|kaynak çapağına "
    "dayanıklı|耐焊渣|耐焊渣|resistent a les esquitxades de soldadura|keevituspritsmekindel",
    "q.withshock|амортисьори|tlumiče nárazů|Stoßdämpfer|shock "
    "absorbers||amortiguadores|amortisseurs|amortizeri|lengéscsillapítók|ammortizzatori|ショックアブソーバ付き|쇼크 "
    "업소버|amortizatoriai|amortizatori|schokdempers|amortyzatory|amortecedores|amortizoare|амортизаторы|tlmiče "
    "nárazov|blažilniki udarcev|amortizeri|amortisörler|带缓冲器|附緩衝器|amortidors|amortisaatorid",
    "q.withvalve|с електромагнитен разпределител|s elektromagnetickým ventilem|mit Magnetventil|with solenoid "
    "valve||con electroválvula|avec électrodistributeur|s elektromagnetskim ventilom|mágnesszeleppel|con "
    "elettrovalvola|電磁弁付き|솔레노이드 밸브 포함|su elektromagnetiniu vožtuvu|ar elektromagnētisko vārstu|met "
    "magneetventiel|z zaworem elektromagnetycznym|com válvula solenoide|cu electroventil|с электромагнитным клапаном|s "
    "elektromagnetickým ventilom|z elektromagnetnim ventilom|sa elektromagnetnim ventilom|solenoid "
    "valfli|带电磁阀|附電磁閥|amb electrovàlvula|magnetventiiliga",
    "q.yellow|жълт|žlutá|gelb|yellow||amarillo|jaune|žuta|sárga|giallo|黄|노랑|geltona|dzeltena|geel|żółty|amarelo|"
    "galben|жёлтый|žltá|rumena|žuta|sarı|黄色|黃色|groc|kollane",
    "q.yshape|Y-образен|Y-kus|Y-Form|Y-connector||en Y|en Y|Y-komad|Y-idom|a Y|Y形|Y형|Y formos|Y veida|Y-stuk|trójnik "
    "Y|em Y|în Y|Y-образный|Y-kus|Y-kos|Y-komad|Y tipi|Y型|Y型|en Y|Y-liitmik",
    nullptr,
};

} // namespace catgen

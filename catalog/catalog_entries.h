// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checked-in catalog of object kinds: one row per category, each in summary-slot order,
// with the plain Japanese name, the Japanese name with reading aids ([base:reading]) and the
// English name. Everything else about the catalog (lookups, categories, picking tables, the
// tally) is derived from these rows.

#include <array>
#include <cstddef>
#include <span>

struct CatalogEntry {
  int no;   // object number 0-114
  int no2;  // variant; 0 for numbers without variants
  const char* ja;
  const char* jaMarked;
  const char* en;
};

// Aliens.
inline constexpr CatalogEntry catalogAliens[] = {
  {21, 0, "つけまリボン星人", "つけま[リ:り][ボ:ぼ][ン:ん][星人:せいじん]", "Dolly Ribbon"},
  {22, 0, "にこにこ星人", "にこにこ[星人:せいじん]", "Peppy Jeppy"},
  {34, 0, "怪獣ライオン", "[怪獣:かいじゅう][ラ:ら][イ:い][オ:お][ン:ん]", "Simba the Lion"},
  {35, 0, "チューリップリアン", "[チ:ち][ュ:ゅ][ー:ー][リ:り][ッ:っ][プ:ぷ][リ:り][ア:あ][ン:ん]", "Lady Tulipa"},
  {36, 0, "ウンコリアン", "[ウ:う][ン:ん][コ:こ][リ:り][ア:あ][ン:ん]", "Poopy Droppy"},
  {37, 0, "てるてる星人", "てるてる[星人:せいじん]", "Teru Teru Bozu"},
  {38, 0, "たつのおとしご星人", "たつのおとしご[星人:せいじん]", "Morse the Sea Horse"},
  {39, 0, "ふりふり星人", "ふりふり[星人:せいじん]", "Thrilly Frilly"},
  {40, 0, "しましま星人", "しましま[星人:せいじん]", "Stripey Joe"},
  {41, 0, "森の星の長老", "[森:もり]の[星:ほし]の[長老:ちょうろう]", "Pine the Forest Elder"},
  {42, 0, "びっくり星人", "びっくり[星人:せいじん]", "Jack-in-a-Space"},
  {43, 0, "たこエイリアン", "たこ[エ:え][イ:い][リ:り][ア:あ][ン:ん]", "Octavia"},
  {44, 0, "パタパタ星人", "[パ:ぱ][タ:た][パ:ぱ][タ:た][星人:せいじん]", "Pitter Patter "},
  {45, 0, "どっすん星人", "どっすん[星人:せいじん]", "Thwomp Alien"},
  {46, 0, "めめめめめめめ星人", "めめめめめめめ[星人:せいじん]", "Moya Monster"},
  {47, 0, "魔人ベロー", "[魔人:まじん][ベ:べ][ロ:ろ][ー:ー]", "Leelo the Tongue"},
  {48, 0, "おやゆび星人", "おやゆび[星人:せいじん]", "Thumbster"},
  {49, 0, "もじゃもじゃ星人", "もじゃもじゃ[星人:せいじん]", "Mop Head"},
  {50, 0, "あおパンツ星人", "あお[パ:ぱ][ン:ん][ツ:つ][星人:せいじん]", "Monster Tom Blue Pants"},
  {51, 0, "チクワリアン", "[チ:ち][ク:く][ワ:わ][リ:り][ア:あ][ン:ん]", "Chikuwalian"},
  {52, 0, "さんかくロケットマン", "さんかく[ロ:ろ][ケ:け][ッ:っ][ト:と][マ:ま][ン:ん]", "Triangle Rocket man"},
  {53, 0, "アポロ船長", "[ア:あ][ポ:ぽ][ロ:ろ][船長:せんちょう]", "Captain Apollo"},
};

// UFOs and vehicle rockets.
inline constexpr CatalogEntry catalogVehicles[] = {
  {14, 0, "ぎんいろゆーふぉー", "ぎんいろゆーふぉー", "Silver UFO"},
  {14, 1, "むらさきゆーふぉー", "むらさきゆーふぉー", "Purple UFO"},
  {14, 2, "ピンクゆーふぉ―", "[ピ:ぴ][ン:ん][ク:く]ゆーふぉ―", "Pink UFO"},
  {15, 0, "きゅうきゅうしゃロケット", "きゅうきゅうしゃ[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Ambulance Rocket"},
  {15, 1, "パトカーロケット", "[パ:ぱ][ト:と][カ:か][ー:ー][ロ:ろ][ケ:け][ッ:っ][ト:と]", "Peace Police"},
  {15, 2, "はしごしゃロケット", "はしごしゃ[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Fire Truck Rocket"},
  {15, 3, "タクシーロケット", "[タ:た][ク:く][シ:し][ー:ー][ロ:ろ][ケ:け][ッ:っ][ト:と]", "Maxi Taxi"},
  {15, 4, "宇宙かいぞくだん", "[宇宙:うちゅう]かいぞくだん", "Captain Black Socks"},
  {15, 5, "さめロケット", "さめ[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Hungry Shark"},
  {15, 6, "ごみしゅうしゅうロケット", "ごみしゅうしゅう[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Dust Cart Rocket"},
  {15, 7, "くじらロケット", "くじら[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Blue Whale Rocket"},
  {15, 8, "鯛ロケット", "[鯛:たい][ロ:ろ][ケ:け][ッ:っ][ト:と]", "Koi Fish Rocket"},
  {16, 0, "しんかんせんロケット", "しんかんせん[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Mr Speedy Bullet"},
  {16, 1, "どくたーいえロケット", "どくたーいえ[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Dr Yellow Bullet"},
  {16, 2, "きかんしゃロケット", "きかんしゃ[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Choo-Choo Rocket"},
  {16, 3, "あかいきかんしゃロケット", "あかいきかんしゃ[ロ:ろ][ケ:け][ッ:っ][ト:と]", "Red Choo-Choo Rocket"},
  {14, 3, "くらげゆーふぉー", "くらげゆーふぉー", "Kelly the Jelly Fish"},
};

// Floating things: asteroids, baby stars, gems, sweets, bubbles, shooting star.
inline constexpr CatalogEntry catalogFloating[] = {
  {0, 0, "ごつごつ小惑星", "ごつごつ[小惑星:しょうわくせい]", "Rocky Asteroids"},
  {1, 0, "ほしの赤ちゃんたち", "ほしの[赤:あか]ちゃんたち", "Baby stars"},
  {2, 0, "シトリン", "[シ:し][ト:と][リ:り][ン:ん]", "Citrin"},
  {2, 1, "ガーネット", "[ガ:が][ー:ー][ネ:ね][ッ:っ][ト:と]", "Garnet"},
  {2, 2, "エメラルド", "[エ:え][メ:め][ラ:ら][ル:る][ド:ど]", "Emerald"},
  {2, 3, "タンザナイト", "[タ:た][ン:ん][ザ:ざ][ナ:な][イ:い][ト:と]", "Tanzanite"},
  {2, 4, "サファイヤ", "[サ:さ][フ:ふ][ァ:ぁ][イ:い][ヤ:や]", "Sapphire"},
  {2, 5, "ペリドット", "[ペ:ぺ][リ:り][ド:ど][ッ:っ][ト:と]", "Peridot"},
  {2, 6, "ルビー", "[ル:る][ビ:び][ー:ー]", "Ruby"},
  {24, 0, "マスカットグミ", "[マ:ま][ス:す][カ:か][ッ:っ][ト:と][グ:ぐ][ミ:み]", "Muscat Gummy"},
  {24, 1, "ピーチグミ", "[ピ:ぴ][ー:ー][チ:ち][グ:ぐ][ミ:み]", "Peach Gummy"},
  {24, 2, "まっちゃのあめ玉", "まっちゃのあめ[玉:だま]", "Macha Candy"},
  {24, 3, "ぶどうあめ玉", "ぶどうのあめ[玉:だま]", "Grape Candy"},
  {24, 4, "ピンクキャンディ", "[ピ:ぴ][ン:ん][ク:く][キ:き][ャ:ゃ][ン:ん][デ:で][ィ:ぃ]", "Pink Wrapped Candy"},
  {24, 5, "グレープキャンディ", "[グ:ぐ][レ:れ][ー:ー][プ:ぷ][キ:き][ャ:ゃ][ン:ん][デ:で][ィ:ぃ]", "Grape Wrapped Candy"},
  {24, 6, "みかんのあめ玉", "みかんのあめ[玉:だま]", "Orange Candy"},
  {24, 7, "ビスケット", "[ビ:び][ス:す][ケ:け][ッ:っ][ト:と]", "Biscuits"},
  {24, 8, "ジャムクッキー", "[ジ:じ][ャ:ゃ][ム:む][ク:く][ッ:っ][キ:き][ー:ー]", "Jam Cookie"},
  {24, 9, "いちごのあめ玉", "いちごのあめ[玉:だま]", "Strawberry Candy"},
  {24, 10, "生チョコ", "[生:なま][チ:ち][ョ:ょ][コ:こ]", "Chocolate"},
  {24, 11, "チェリーグミ", "[チ:ち][ェ:ぇ][リ:り][ー:ー][グ:ぐ][ミ:み]", "Cherry Gummy"},
  {24, 12, "グリーンキャンディ", "[グ:ぐ][リ:り][ー:ー][ン:ん][キ:き][ャ:ゃ][ン:ん][デ:で][ィ:ぃ]", "Green Wrapped Candy"},
  {24, 13, "クッキー", "[ク:く][ッ:っ][キ:き][ー:ー]", "Cookie"},
  {24, 14, "オレンジグミ", "[オ:お][レ:れ][ン:ん][ジ:じ][グ:ぐ][ミ:み]", "Orange Gummy"},
  {25, 0, "ぴんく色しゃぼん", "ぴんく[色:いろ]しゃぼん", "Space Pink Bubbles"},
  {25, 1, "宇宙色しゃぼん", "[宇宙色:うちゅういろ]しゃぼん", "Space Bubbles"},
  {25, 2, "みず色しゃぼん", "みず[色:いろ]しゃぼん", "Space blue bubbles"},
  {25, 3, "朝焼け色しゃぼん", "[朝焼:あさや]け[色:いろ]しゃぼん", "Sunrise Bubbles"},
  {25, 4, "みどり色しゃぼん", "みどり[色:いろ]しゃぼん", "Space Green Bubbles"},
  {13, 0, "流れ星", "[流:なが]れ[星:ぼし]", "Shooting star"},
  {2, 7, "ダイヤモンド", "[ダ:だ][イ:い][ヤ:や][モ:も][ン:ん][ド:ど]", "Diamond"},
};

// Planets, moon, sun.
inline constexpr CatalogEntry catalogPlanets[] = {
  {6, 0, "すいせい", "すいせい", "Mercury"},
  {6, 1, "きんせい", "きんせい", "Venus"},
  {6, 2, "ちきゅう", "ちきゅう", "Earth"},
  {6, 3, "かせい", "かせい", "Mars"},
  {6, 4, "もくせい", "もくせい", "Jupiter"},
  {6, 5, "めいおうせい", "めいおうせい", "Pluto"},
  {6, 6, "つき", "つき", "Moon"},
  {6, 7, "りんご星", "りんご[星:せい]", "Apple Planet"},
  {6, 8, "ミラーボール星", "[ミ:み][ラ:ら][ー:ー][ボ:ぼ][ー:ー][ル:る][星:せい]", "Disco Ball Planet"},
  {6, 9, "おにく星", "おにく[星:せい]", "Meat Planet"},
  {6, 10, "きゃんでぃ星", "きゃんでぃ[星:せい]", "Candy Planet"},
  {6, 11, "あんぱん星", "あんぱん[星:せい]", "Buns Planet"},
  {6, 12, "きいろい星", "きいろい[星:ほし]", "Yellow Yellow happy"},
  {6, 13, "ソーダキャンディ星", "[ソ:そ][ー:ー][ダ:だ][キ:き][ャ:ゃ][ン:ん][デ:で][ィ:ぃ][星:せい]", "Soda Candy Planet"},
  {6, 14, "パインキャンディ星", "[パ:ぱ][イ:い][ン:ん][キ:き][ャ:ゃ][ン:ん][デ:で][ィ:ぃ][星:せい]", "Pineapple Candy Planet"},
  {6, 15, "ぴんきゅう", "ぴんきゅう", "Pinky earth"},
  {6, 16, "小さい秋みつけた星", "[小:ちい]さい[秋:あき]みつけた[星:ほし]", "Autumn leaves Planet"},
  {7, 0, "ねこ星", "ねこ[星:せい]", "Cat Planet"},
  {8, 0, "たまご星", "たまご[星:せい]", "Egg Planet"},
  {9, 0, "すのーまん星", "すのーまん[星:せい]", "Mr Snowman Planet"},
  {10, 0, "すいか星", "すいか[星:せい]", "Watermelon Planet"},
  {11, 0, "たいよう", "たいよう", "Sun"},
  {12, 0, "どせい", "どせい", "Saturn"},
  {12, 1, "てんのうせい", "てんのうせい", "Uranus"},
  {12, 2, "かいおうせい", "かいおうせい", "Neptune"},
  {26, 0, "芽がでた星", "[芽:め]がでた[星:せい]", "Green peace Planet"},
  {27, 0, "もえる星", "もえる[星:ほし]", "Planet on Fire"},
  {28, 0, "ゆきのふる星", "ゆきのふる[星:ほし]", "Snowy Planet"},
  {29, 0, "いがぐり星", "いがぐり[星:せい]", "Baby chesnuts planet"},
  {30, 0, "ばいきん星", "ばいきん[星:せい]", "Germs Planet"},
  {31, 0, "くまのみ星", "くまのみ[星:せい]", "Wanna be found Planet"},
  {32, 0, "プール星", "[プ:ぷ][ー:ー][ル:る][星:せい]", "Swimming Poolanet"},
  {33, 0, "きのぼり星", "きのぼり[星:せい]", "One Tree Hill Planet"},
  {54, 0, "どんぐり星", "どんぐり[星:せい]", "Acorn Planet"},
  {55, 0, "コアラ星", "[コ:こ][ア:あ][ラ:ら][星:せい]", "Koala Planet"},
  {56, 0, "うさぎ星", "うさぎ[星:せい]", "Bunny Planet"},
  {57, 0, "びーちぼーる星", "びーちぼーる[星:せい]", "Beachball Planet"},
  {57, 1, "ばすけっとぼーる星", "ばすけっとぼーる[星:せい]", "Basketball Planet"},
  {57, 2, "てにすぼーる星", "てにすぼーる[星:せい]", "Tennis ball Planet"},
};

// Constellations.
inline constexpr CatalogEntry catalogZodiac[] = {
  {3, 0, "オリオン座", "[オ:お][リ:り][オ:お][ン:ん][座:ざ]", "Orion"},
  {4, 0, "おおいぬ座", "おおいぬ[座:ざ]", "Canis Major"},
  {5, 0, "カシオペア座", "[カ:か][シ:し][オ:お][ペ:ぺ][ア:あ][座:ざ]", "Cassiopeia"},
  {58, 0, "こと座（おりひめ星）", "こと[座:ざ]（おりひめ[星:ぼし]）", "Lyra"},
  {59, 0, "ふたご座", "ふたご[座:ざ]", "Gemini"},
  {60, 0, "わし座（ひこ星）", "わし[座:ざ]（ひこ[星:ぼし]）", "Aquila"},
  {61, 0, "ペガスス座", "[ペ:ぺ][ガ:が][ス:す][ス:す][座:ざ]", "Pegasus"},
  {62, 0, "はくちょう座", "はくちょう[座:ざ]", "Cygnus"},
  {63, 0, "さそり座", "さそり[座:ざ]", "Scorpius"},
  {64, 0, "かに座", "かに[座:ざ]", "Cancer"},
  {65, 0, "ケンタウルス座", "[ケ:け][ン:ん][タ:た][ウ:う][ル:る][ス:す][座:ざ]", "Centaurus"},
  {66, 0, "北斗七星（おおぐま座）", "[北斗七星:ほくとしちせい]（おおぐま[座:ざ]）", "The Big Dipper"},
  {67, 0, "ペルセウス座", "[ペ:ぺ][ル:る][セ:せ][ウ:う][ス:す][座:ざ]", "Perseus"},
  {68, 0, "へびつかい座", "へびつかい[座:ざ]", "Ophiuchus"},
  {69, 0, "おとめ座", "おとめ[座:ざ]", "Virgo"},
  {70, 0, "いっかくじゅう座", "いっかくじゅう[座:ざ]", "Monoceros"},
  {71, 0, "みなみじゅうじ座", "みなみじゅうじ[座:ざ]", "Southern Cross"},
  {72, 0, "おひつじ座", "おひつじ[座:ざ]", "Aries"},
  {73, 0, "おうし座", "おうし[座:ざ]", "Taurus"},
  {74, 0, "しし座", "しし[座:ざ]", "Leo"},
  {75, 0, "てんびん座", "てんびん[座:ざ]", "Libra"},
  {76, 0, "いて座", "いて[座:ざ]", "Sagittarius"},
  {77, 0, "やぎ座", "やぎ[座:ざ]", "Capricornus"},
  {78, 0, "みずがめ座", "みずがめ[座:ざ]", "Aquarius"},
  {79, 0, "うお座", "うお[座:ざ]", "Pisces"},
  {80, 0, "はえ座", "はえ[座:ざ]", "Musca"},
  {81, 0, "はと座", "はと[座:ざ]", "Columba"},
  {82, 0, "いるか座", "いるか[座:ざ]", "Delphinus"},
  {83, 0, "からす座", "からす[座:ざ]", "Corvus"},
  {84, 0, "こうま座", "こうま[座:ざ]", "Equuleus"},
  {85, 0, "とけい座", "とけい[座:ざ]", "Horologium"},
  {86, 0, "うさぎ座", "うさぎ[座:ざ]", "Lepus"},
  {87, 0, "うしかい座", "うしかい[座:ざ]", "Bootes"},
  {88, 0, "おおかみ座", "おおかみ[座:ざ]", "Lupus"},
  {89, 0, "くじら座", "くじら[座:ざ]", "Cetus"},
  {90, 0, "とかげ座", "とかげ[座:ざ]", "Lacerta"},
  {91, 0, "ほうおう座", "ほうおう[座:ざ]", "Phoenix"},
  {92, 0, "やまねこ座", "やまねこ[座:ざ]", "Lynx"},
  {93, 0, "コップ座", "[コ:こ][ッ:っ][プ:ぷ][座:ざ]", "Crater"},
  {94, 0, "くじゃく座", "くじゃく[座:ざ]", "Pavo"},
  {95, 0, "こぎつね座", "こぎつね[座:ざ]", "Vulpecula"},
  {96, 0, "さいだん座", "さいだん[座:ざ]", "Ara"},
  {97, 0, "とびうお座", "とびうお[座:ざ]", "Volans"},
  {98, 0, "カメレオン座", "[カ:か][メ:め][レ:れ][オ:お][ン:ん][座:ざ]", "Chamaeleon"},
  {99, 0, "コンパス座", "[コ:こ][ン:ん][パ:ぱ][ス:す][座:ざ]", "Circinus"},
  {100, 0, "ポンプ座", "[ポ:ぽ][ン:ん][プ:ぷ][座:ざ]", "Antlia"},
  {101, 0, "じょうぎ座", "じょうぎ[座:ざ]", "Norma"},
  {102, 0, "インディアン座", "[イ:い][ン:ん][デ:で][ィ:ぃ][ア:あ][ン:ん][座:ざ]", "Indus"},
  {103, 0, "ぎょう座", "ぎょう[座:ざ]", "Dumpling stars"},
  {104, 0, "ピ座", "[ピ:ぴ][座:ざ]", "Pitta"},
  {105, 0, "ギザギ座", "[ギ:ぎ][ザ:ざ][ギ:ぎ][座:ざ]", "Ziggy Zaggy"},
  {106, 0, "インフルエン座", "[イ:い][ン:ん][フ:ふ][ル:る][エ:え][ン:ん][座:ざ]", "Naughty Flu"},
  {107, 0, "ぐるぐる座", "ぐるぐる[座:ざ]", "Circlius"},
  {108, 0, "おばけ座ぞ～", "おばけ[座:ざ]ぞ～", "Peek a Boo"},
  {109, 0, "はやぶ座", "はやぶ[座:ざ]", "Star Light Express"},
  {110, 0, "ぺんぺんぐ座", "ぺんぺんぐ[座:ざ]", "Shepherd's Purse"},
  {111, 0, "ひ座", "ひ[座:ざ]", "Gemiknee"},
  {112, 0, "ブルドー座ー", "[ブ:ぶ][ル:る][ド:ど][ー:ー][座:ざ][ー:ー]", "Bulldozer"},
  {113, 0, "モナリ座", "[モ:も][ナ:な][リ:り][座:ざ]", "Mona Lisa"},
  {114, 0, "クルー座ー", "[ク:く][ル:る][ー:ー][座:ざ][ー:ー]", "Cruiser"},
};

// Weather and the black hole.
inline constexpr CatalogEntry catalogStrange[] = {
  {17, 0, "めぐみの雨", "めぐみの[雨:あめ]", "Blessed Rain shower"},
  {18, 0, "希望のにじ", "[希望:きぼう]のにじ", "Rainbow"},
  {19, 0, "ゆきだま", "ゆきだま", "Snowball"},
  {20, 0, "かみなり", "かみなり", "Thunder"},
  {23, 0, "ブラックホール", "[ブ:ぶ][ラ:ら][ッ:っ][ク:く][ホ:ほ][ー:ー][ル:る]", "Black Hole"},
};

/// The rows in category order: index i holds category i + 1 (aliens … strange phenomena).
inline constexpr std::array<std::span<const CatalogEntry>, 6> catalogRows = {
    catalogAliens, catalogVehicles, catalogFloating, catalogPlanets, catalogZodiac, catalogStrange};

/// The object numbers of a row, one element per entry (so a number weighs as many elements as
/// it has variants).
template <std::size_t N>
constexpr std::array<int, N> catalogNumbers(const CatalogEntry (&row)[N]) {
  std::array<int, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) numbers[i] = row[i].no;
  return numbers;
}

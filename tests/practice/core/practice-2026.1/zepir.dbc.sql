PRAGMA application_id=1514491986;
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE IF NOT EXISTS "SYS_FT" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "tabulka" TEXT NOT NULL DEFAULT '',
  "polozka" TEXT NOT NULL DEFAULT '',
  "slovo" TEXT NOT NULL DEFAULT '',
  "pocet" INTEGER NOT NULL DEFAULT 0,
  "prihranoi" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_tabulka" BLOB NOT NULL DEFAULT x'',
  "_key_polozka" BLOB NOT NULL DEFAULT x'',
  "_key_slovo" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SYS_FT",[["id","I",0,0,"","",""],["tabulka","V",10,0,"","",""],["polozka","V",10,0,"","",""],["slovo","V",32,0,"","",""],["pocet","I",0,0,"","",""],["prihranoi","L",0,0,"","",""]],[["id",[],false,2,false,"id"],["tabulka",[],false,0,false,"tabulka"],["polozka",[],false,0,false,"polozka"],["slovo",[],true,0,false,"slovo"],["pocet",[],false,0,false,"pocet"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"",""] */
);
CREATE TABLE IF NOT EXISTS "SYS_FTR" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "id_table" INTEGER NOT NULL DEFAULT 0,
  "prihranoi" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  _recno INTEGER PRIMARY KEY
  /* declaration ["SYS_FTR",[["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["id_table","I",0,0,"","",""],["prihranoi","L",0,0,"","",""]],[["id",[],false,2,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"",""] */
);
CREATE TABLE IF NOT EXISTS "SYS_ZUR" (
  "dat_cas" INTEGER NOT NULL DEFAULT 0,
  "uzivatel" TEXT NOT NULL DEFAULT '',
  "tabulka" TEXT NOT NULL DEFAULT '',
  "id_tab" INTEGER NOT NULL DEFAULT 0,
  "operace" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  "prihranoi" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_uzivatel" BLOB NOT NULL DEFAULT x'',
  "_key_tabulka" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SYS_ZUR",[["dat_cas","T",0,0,"","",""],["uzivatel","C",16,0,"","",""],["tabulka","C",16,0,"","",""],["id_tab","I",0,0,"","",""],["operace","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""],["prihranoi","L",0,0,"","",""]],[["dat_cas",[["dat_cas",0,0,0,"",""]],false,0,false,"ttoc(dat_cas)"],["uzivatel",[],false,0,false,"uzivatel"],["tabulka",[],false,0,false,"tabulka"],["id_tab",[],false,0,false,"id_tab"]],"",""] */
);
CREATE TABLE IF NOT EXISTS "RAVARODI" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "datum" INTEGER NOT NULL DEFAULT 0,
  "cas" INTEGER NOT NULL DEFAULT 0,
  "uzivatel" TEXT NOT NULL DEFAULT '',
  "akce" TEXT NOT NULL DEFAULT '',
  "text" TEXT NOT NULL DEFAULT '',
  "pocet" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  "prihranoi" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_uzivatel" BLOB NOT NULL DEFAULT x'',
  "_key_akce" BLOB NOT NULL DEFAULT x'',
  "_key_vystavil" BLOB NOT NULL DEFAULT x'',
  "_key_opravil" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["RAVARODI",[["id","I",0,0,"","",""],["datum","D",0,0,"","",""],["cas","T",0,0,"","",""],["uzivatel","C",20,0,"","",""],["akce","C",60,0,"","",""],["text","M",0,0,"","",""],["pocet","N",5,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""],["prihranoi","L",0,0,"","",""]],[["datum",[],true,0,false,"datum"],["uzivatel",[],true,0,false,"uzivatel"],["akce",[],true,0,false,"akce"],["pocet",[],true,0,false,"pocet"],["id",[],false,2,false,"id"],["cas",[],true,0,false,"cas"],["vystavil",[],true,0,false,"vystavil"],["opravil",[],true,0,false,"opravil"],["datvyst",[],false,0,false,"datvyst"],["datopr",[],false,0,false,"datopr"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "ADRESAR" (
  "jmeno" TEXT NOT NULL DEFAULT '',
  "ulice" TEXT NOT NULL DEFAULT '',
  "cis_pop" TEXT NOT NULL DEFAULT '',
  "cis_ori" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "misto" TEXT NOT NULL DEFAULT '',
  "stat" TEXT NOT NULL DEFAULT '',
  "kod2" TEXT NOT NULL DEFAULT '',
  "telefon" TEXT NOT NULL DEFAULT '',
  "email" TEXT NOT NULL DEFAULT '',
  "internet" TEXT NOT NULL DEFAULT '',
  "poznamka" TEXT NOT NULL DEFAULT '',
  "ico" TEXT NOT NULL DEFAULT '',
  "dic" TEXT NOT NULL DEFAULT '',
  "varsym" TEXT NOT NULL DEFAULT '',
  "pozn" TEXT NOT NULL DEFAULT '',
  "poznrtf" TEXT NOT NULL DEFAULT '',
  "autozav" INTEGER NOT NULL DEFAULT 0,
  "autoakt" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_telefon" BLOB NOT NULL DEFAULT x'',
  "_key_misto" BLOB NOT NULL DEFAULT x'',
  "_key_dic" BLOB NOT NULL DEFAULT x'',
  "_key_ico" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["ADRESAR",[["jmeno","C",40,0,"Název","",""],["ulice","C",40,0,"Ulice","",""],["cis_pop","C",12,0,"Č.popisné","",""],["cis_ori","C",4,0,"Č.orientační","",""],["psc","C",11,0,"PSČ","",""],["misto","C",40,0,"Místo","",""],["stat","C",40,0,"Stát","",""],["kod2","C",2,0,"Kód státu","",""],["telefon","C",40,0,"Telefon","",""],["email","C",40,0,"E-mail","",""],["internet","C",40,0,"Internet","",""],["poznamka","C",40,0,"Poznámka","",""],["ico","C",10,0,"IČO","",""],["dic","C",20,0,"DIČ","",""],["varsym","C",10,0,"Var.symbol","",""],["pozn","M",0,0,"","",""],["poznrtf","M",0,0,"","",""],["autozav","T",0,0,"Aut.zavedení","",""],["autoakt","T",0,0,"Aut.aktualizace","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["telefon",[],true,0,false,"telefon"],["misto",[],true,0,false,"misto"],["dic",[],false,0,false,"dic"],["ico",[],false,0,false,"ico"]],"Adresář","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "CENIKVYK" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "kodvyk" TEXT NOT NULL DEFAULT '',
  "ctn" INTEGER NOT NULL DEFAULT 0,
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "naz1" TEXT NOT NULL DEFAULT '',
  "pma1" INTEGER NOT NULL DEFAULT 0,
  "mfc2" INTEGER NOT NULL DEFAULT 0,
  "naz2" TEXT NOT NULL DEFAULT '',
  "pma2" INTEGER NOT NULL DEFAULT 0,
  "mfc3" INTEGER NOT NULL DEFAULT 0,
  "naz3" TEXT NOT NULL DEFAULT '',
  "pma3" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_kodvyk" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["CENIKVYK",[["kod","C",5,0,"Kód ceníku","",""],["naz","C",60,0,"Název","",""],["kodvyk","C",5,0,"Kód výkonu","",""],["ctn","N",4,0,"Doba výkonu","",""],["mfc","N",8,2,"Cena 1","",""],["naz1","C",30,0,"Varianta 1","",""],["pma1","N",8,2,"Materiál 1","",""],["mfc2","N",8,2,"Cena 2","",""],["naz2","C",30,0,"Varianta 2","",""],["pma2","N",8,2,"Materiál 2","",""],["mfc3","N",8,2,"Cena 3","",""],["naz3","C",30,0,"Varianta 3","",""],["pma3","N",8,2,"Materiál 3","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["kodvyk",[],false,0,false,"kodvyk"]],"Ceník výkonů","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "CENLAB" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "laborator" TEXT NOT NULL DEFAULT '',
  "kal" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["CENLAB",[["kod","C",7,0,"Kód","",""],["naz","C",110,0,"Název","",""],["laborator","C",2,0,"Laboratoř","",""],["kal","N",8,2,"Cena laboratoře","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[["kod",0,0,0,"",""],["laborator",0,0,0,"",""]],true,0,false,"kod + laborator"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Ceník laboratoří","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "CHOROB" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "izipfile" TEXT NOT NULL DEFAULT '',
  "text" TEXT NOT NULL DEFAULT '',
  "kod1" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "zamek" TEXT NOT NULL DEFAULT '',
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["CHOROB",[["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["datum","T",0,0,"Datum","",""],["izipfile","C",5,0,"","",""],["text","M",0,0,"Denní záznam","",""],["kod1","C",254,0,"Výkony","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["lekar","C",30,0,"Lékař","",""],["zamek","C",1,0,"Zámek","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum",[],false,0,false,"datum"]],"Chorobopis","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DIAR" (
  "datum" INTEGER NOT NULL DEFAULT 0,
  "jm01" TEXT NOT NULL DEFAULT '',
  "tx01" TEXT NOT NULL DEFAULT '',
  "jm02" TEXT NOT NULL DEFAULT '',
  "tx02" TEXT NOT NULL DEFAULT '',
  "jm03" TEXT NOT NULL DEFAULT '',
  "tx03" TEXT NOT NULL DEFAULT '',
  "jm04" TEXT NOT NULL DEFAULT '',
  "tx04" TEXT NOT NULL DEFAULT '',
  "jm05" TEXT NOT NULL DEFAULT '',
  "tx05" TEXT NOT NULL DEFAULT '',
  "jm06" TEXT NOT NULL DEFAULT '',
  "tx06" TEXT NOT NULL DEFAULT '',
  "jm07" TEXT NOT NULL DEFAULT '',
  "tx07" TEXT NOT NULL DEFAULT '',
  "jm08" TEXT NOT NULL DEFAULT '',
  "tx08" TEXT NOT NULL DEFAULT '',
  "jm09" TEXT NOT NULL DEFAULT '',
  "tx09" TEXT NOT NULL DEFAULT '',
  "jm10" TEXT NOT NULL DEFAULT '',
  "tx10" TEXT NOT NULL DEFAULT '',
  "jm11" TEXT NOT NULL DEFAULT '',
  "tx11" TEXT NOT NULL DEFAULT '',
  "jm12" TEXT NOT NULL DEFAULT '',
  "tx12" TEXT NOT NULL DEFAULT '',
  "jm13" TEXT NOT NULL DEFAULT '',
  "tx13" TEXT NOT NULL DEFAULT '',
  "jm14" TEXT NOT NULL DEFAULT '',
  "tx14" TEXT NOT NULL DEFAULT '',
  "jm15" TEXT NOT NULL DEFAULT '',
  "tx15" TEXT NOT NULL DEFAULT '',
  "jm16" TEXT NOT NULL DEFAULT '',
  "tx16" TEXT NOT NULL DEFAULT '',
  "jm17" TEXT NOT NULL DEFAULT '',
  "tx17" TEXT NOT NULL DEFAULT '',
  "jm18" TEXT NOT NULL DEFAULT '',
  "tx18" TEXT NOT NULL DEFAULT '',
  "jm19" TEXT NOT NULL DEFAULT '',
  "tx19" TEXT NOT NULL DEFAULT '',
  "jm20" TEXT NOT NULL DEFAULT '',
  "tx20" TEXT NOT NULL DEFAULT '',
  "jm21" TEXT NOT NULL DEFAULT '',
  "tx21" TEXT NOT NULL DEFAULT '',
  "jm22" TEXT NOT NULL DEFAULT '',
  "tx22" TEXT NOT NULL DEFAULT '',
  "jm23" TEXT NOT NULL DEFAULT '',
  "tx23" TEXT NOT NULL DEFAULT '',
  "jm24" TEXT NOT NULL DEFAULT '',
  "tx24" TEXT NOT NULL DEFAULT '',
  "jm25" TEXT NOT NULL DEFAULT '',
  "tx25" TEXT NOT NULL DEFAULT '',
  "jm26" TEXT NOT NULL DEFAULT '',
  "tx26" TEXT NOT NULL DEFAULT '',
  "jm27" TEXT NOT NULL DEFAULT '',
  "tx27" TEXT NOT NULL DEFAULT '',
  "jm28" TEXT NOT NULL DEFAULT '',
  "tx28" TEXT NOT NULL DEFAULT '',
  "jm29" TEXT NOT NULL DEFAULT '',
  "tx29" TEXT NOT NULL DEFAULT '',
  "jm30" TEXT NOT NULL DEFAULT '',
  "tx30" TEXT NOT NULL DEFAULT '',
  "jm31" TEXT NOT NULL DEFAULT '',
  "tx31" TEXT NOT NULL DEFAULT '',
  "jm32" TEXT NOT NULL DEFAULT '',
  "tx32" TEXT NOT NULL DEFAULT '',
  "jm33" TEXT NOT NULL DEFAULT '',
  "tx33" TEXT NOT NULL DEFAULT '',
  "jm34" TEXT NOT NULL DEFAULT '',
  "tx34" TEXT NOT NULL DEFAULT '',
  "jm35" TEXT NOT NULL DEFAULT '',
  "tx35" TEXT NOT NULL DEFAULT '',
  "jm36" TEXT NOT NULL DEFAULT '',
  "tx36" TEXT NOT NULL DEFAULT '',
  "jm37" TEXT NOT NULL DEFAULT '',
  "tx37" TEXT NOT NULL DEFAULT '',
  "jm38" TEXT NOT NULL DEFAULT '',
  "tx38" TEXT NOT NULL DEFAULT '',
  "jm39" TEXT NOT NULL DEFAULT '',
  "tx39" TEXT NOT NULL DEFAULT '',
  "jm40" TEXT NOT NULL DEFAULT '',
  "tx40" TEXT NOT NULL DEFAULT '',
  "jm41" TEXT NOT NULL DEFAULT '',
  "tx41" TEXT NOT NULL DEFAULT '',
  "jm42" TEXT NOT NULL DEFAULT '',
  "tx42" TEXT NOT NULL DEFAULT '',
  "jm43" TEXT NOT NULL DEFAULT '',
  "tx43" TEXT NOT NULL DEFAULT '',
  "jm44" TEXT NOT NULL DEFAULT '',
  "tx44" TEXT NOT NULL DEFAULT '',
  "jm45" TEXT NOT NULL DEFAULT '',
  "tx45" TEXT NOT NULL DEFAULT '',
  "jm46" TEXT NOT NULL DEFAULT '',
  "tx46" TEXT NOT NULL DEFAULT '',
  "jm47" TEXT NOT NULL DEFAULT '',
  "tx47" TEXT NOT NULL DEFAULT '',
  "jm48" TEXT NOT NULL DEFAULT '',
  "tx48" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  _recno INTEGER PRIMARY KEY
  /* declaration ["DIAR",[["datum","D",0,0,"DATUM","",""],["jm01","C",30,0,"JM01","",""],["tx01","C",30,0,"TX01","",""],["jm02","C",30,0,"JM02","",""],["tx02","C",30,0,"TX02","",""],["jm03","C",30,0,"JM03","",""],["tx03","C",30,0,"TX03","",""],["jm04","C",30,0,"JM04","",""],["tx04","C",30,0,"TX04","",""],["jm05","C",30,0,"JM05","",""],["tx05","C",30,0,"TX05","",""],["jm06","C",30,0,"JM06","",""],["tx06","C",30,0,"TX06","",""],["jm07","C",30,0,"JM07","",""],["tx07","C",30,0,"TX07","",""],["jm08","C",30,0,"JM08","",""],["tx08","C",30,0,"TX08","",""],["jm09","C",30,0,"JM09","",""],["tx09","C",30,0,"TX09","",""],["jm10","C",30,0,"JM10","",""],["tx10","C",30,0,"TX10","",""],["jm11","C",30,0,"JM11","",""],["tx11","C",30,0,"TX11","",""],["jm12","C",30,0,"JM12","",""],["tx12","C",30,0,"TX12","",""],["jm13","C",30,0,"JM13","",""],["tx13","C",30,0,"TX13","",""],["jm14","C",30,0,"JM14","",""],["tx14","C",30,0,"TX14","",""],["jm15","C",30,0,"JM15","",""],["tx15","C",30,0,"TX15","",""],["jm16","C",30,0,"JM16","",""],["tx16","C",30,0,"TX16","",""],["jm17","C",30,0,"JM17","",""],["tx17","C",30,0,"TX17","",""],["jm18","C",30,0,"JM18","",""],["tx18","C",30,0,"TX18","",""],["jm19","C",30,0,"JM19","",""],["tx19","C",30,0,"TX19","",""],["jm20","C",30,0,"JM20","",""],["tx20","C",30,0,"TX20","",""],["jm21","C",30,0,"JM21","",""],["tx21","C",30,0,"TX21","",""],["jm22","C",30,0,"JM22","",""],["tx22","C",30,0,"TX22","",""],["jm23","C",30,0,"JM23","",""],["tx23","C",30,0,"TX23","",""],["jm24","C",30,0,"JM24","",""],["tx24","C",30,0,"TX24","",""],["jm25","C",30,0,"JM25","",""],["tx25","C",30,0,"TX25","",""],["jm26","C",30,0,"JM26","",""],["tx26","C",30,0,"TX26","",""],["jm27","C",30,0,"JM27","",""],["tx27","C",30,0,"TX27","",""],["jm28","C",30,0,"JM28","",""],["tx28","C",30,0,"TX28","",""],["jm29","C",30,0,"JM29","",""],["tx29","C",30,0,"TX29","",""],["jm30","C",30,0,"JM30","",""],["tx30","C",30,0,"TX30","",""],["jm31","C",30,0,"JM31","",""],["tx31","C",30,0,"TX31","",""],["jm32","C",30,0,"JM32","",""],["tx32","C",30,0,"TX32","",""],["jm33","C",30,0,"JM33","",""],["tx33","C",30,0,"TX33","",""],["jm34","C",30,0,"JM34","",""],["tx34","C",30,0,"TX34","",""],["jm35","C",30,0,"JM35","",""],["tx35","C",30,0,"TX35","",""],["jm36","C",30,0,"JM36","",""],["tx36","C",30,0,"TX36","",""],["jm37","C",30,0,"JM37","",""],["tx37","C",30,0,"TX37","",""],["jm38","C",30,0,"JM38","",""],["tx38","C",30,0,"TX38","",""],["jm39","C",30,0,"JM39","",""],["tx39","C",30,0,"TX39","",""],["jm40","C",30,0,"JM40","",""],["tx40","C",30,0,"TX40","",""],["jm41","C",30,0,"JM41","",""],["tx41","C",30,0,"TX41","",""],["jm42","C",30,0,"JM42","",""],["tx42","C",30,0,"TX42","",""],["jm43","C",30,0,"JM43","",""],["tx43","C",30,0,"TX43","",""],["jm44","C",30,0,"JM44","",""],["tx44","C",30,0,"TX44","",""],["jm45","C",30,0,"JM45","",""],["tx45","C",30,0,"TX45","",""],["jm46","C",30,0,"JM46","",""],["tx46","C",30,0,"TX46","",""],["jm47","C",30,0,"JM47","",""],["tx47","C",30,0,"TX47","",""],["jm48","C",30,0,"JM48","",""],["tx48","C",30,0,"TX48","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Diář","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DOLEVA" (
  "vdat" INTEGER NOT NULL DEFAULT 0,
  "vrod" TEXT NOT NULL DEFAULT '',
  "vkm" INTEGER NOT NULL DEFAULT 0,
  "vkc" INTEGER NOT NULL DEFAULT 0,
  "vdia" TEXT NOT NULL DEFAULT '',
  "vkn" TEXT NOT NULL DEFAULT '',
  "vodj" TEXT NOT NULL DEFAULT '',
  "vpri" TEXT NOT NULL DEFAULT '',
  "vcil" TEXT NOT NULL DEFAULT '',
  "vulice" TEXT NOT NULL DEFAULT '',
  "vpsc" TEXT NOT NULL DEFAULT '',
  "vodcil" TEXT NOT NULL DEFAULT '',
  "vodulice" TEXT NOT NULL DEFAULT '',
  "vodpsc" TEXT NOT NULL DEFAULT '',
  "vpoj" TEXT NOT NULL DEFAULT '',
  "vcpo" TEXT NOT NULL DEFAULT '',
  "provedl" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_vrod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["DOLEVA",[["vdat","D",0,0,"Datum","",""],["vrod","C",13,0,"Rodné číslo","99-99-99/9999",""],["vkm","N",4,0,"Km","",""],["vkc","N",9,2,"","",""],["vdia","C",5,0,"Diagnóza","",""],["vkn","C",1,0,"Náhrady","",""],["vodj","C",4,0,"","",""],["vpri","C",4,0,"","",""],["vcil","C",30,0,"Kam - místo","",""],["vulice","C",30,0,"Kam - ulice","",""],["vpsc","C",11,0,"Kam - PSČ","",""],["vodcil","C",30,0,"Odkud - místo","",""],["vodulice","C",30,0,"Odkud - ulice","",""],["vodpsc","C",11,0,"Odkud - PSČ","",""],["vpoj","C",3,0,"Pojišťovna","",""],["vcpo","C",3,0,"Poj.účt.výkon","",""],["provedl","C",30,0,"Lékař","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["vrod",[],false,0,false,"vrod"],["vdat",[],false,0,false,"vdat"]],"Vyúčtování služebních cest","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DOPRAVA" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "txt" TEXT NOT NULL DEFAULT '',
  "tle" INTEGER NOT NULL DEFAULT 0,
  "tos" INTEGER NOT NULL DEFAULT 0,
  "pmn" INTEGER NOT NULL DEFAULT 0,
  "pzn" INTEGER NOT NULL DEFAULT 0,
  "ren" INTEGER NOT NULL DEFAULT 0,
  "cen" INTEGER NOT NULL DEFAULT 0,
  "bod" INTEGER NOT NULL DEFAULT 0,
  "dokl" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["DOPRAVA",[["kod","C",2,0,"Kód dopravy","",""],["naz","C",128,0,"Název","",""],["txt","C",128,0,"Text","",""],["tle","N",6,1,"Čas lékaře","",""],["tos","N",6,1,"Čas ostatních","",""],["pmn","N",7,2,"Materiál.náklady","",""],["pzn","N",7,2,"Mzdové náklady","",""],["ren","N",7,2,"Režijní náklady","",""],["cen","N",7,2,"Cenové náklady","",""],["bod","N",7,2,"Max.počet bodů","",""],["dokl","C",2,0,"Povolené č.dokladu","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Číselník dopravy","vl_zurnal"] */
);
INSERT INTO DOPRAVA VALUES('08','Doprava lékaře v návštěvní službě - měsíční paušál','',0,0,0,0,0,0,0,'36',1,0,'','',0,0,0,X'4b53',1);
CREATE TABLE IF NOT EXISTS "DRUHOCK" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["DRUHOCK",[["kod","C",10,0,"KOD","",""],["naz","C",60,0,"NAZ","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Druhy očkování","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DRUHPOL" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["DRUHPOL",[["kod","C",1,0,"Kód","",""],["naz","C",60,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Skupiny léčivých přípravků","vl_zurnal"] */
);
INSERT INTO DRUHPOL VALUES('1','Hromadně vyráběné léčivé přípravky',1,0,'Vzor','',20250301000000,0,0,X'4c',1);
INSERT INTO DRUHPOL VALUES('2','Individuálně připravované léčivé přípravky',2,0,'Vzor','',20250301000000,0,0,X'4d',2);
INSERT INTO DRUHPOL VALUES('3','Zdravotnické prostředky',3,0,'Vzor','',20250301000000,0,0,X'4e',3);
INSERT INTO DRUHPOL VALUES('4','Stomatologické výrobky',4,0,'Vzor','',20250301000000,0,0,X'4f',4);
CREATE TABLE IF NOT EXISTS "IVLP" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "dop" TEXT NOT NULL DEFAULT '',
  "max" INTEGER NOT NULL DEFAULT 0,
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "upo" TEXT NOT NULL DEFAULT '',
  "uhp" INTEGER NOT NULL DEFAULT 0,
  "lim" TEXT NOT NULL DEFAULT '',
  "ome" TEXT NOT NULL DEFAULT '',
  "zap" INTEGER NOT NULL DEFAULT 0,
  "max1" INTEGER NOT NULL DEFAULT 0,
  "zap1" INTEGER NOT NULL DEFAULT 0,
  "nezap" TEXT NOT NULL DEFAULT '',
  "zpvyd" TEXT NOT NULL DEFAULT '',
  "mjd" TEXT NOT NULL DEFAULT '',
  "atc" TEXT NOT NULL DEFAULT '',
  "atc3" TEXT NOT NULL DEFAULT '',
  "atc1" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_atc1" BLOB NOT NULL DEFAULT x'',
  "_key_atc3" BLOB NOT NULL DEFAULT x'',
  "_key_atc" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_dop" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["IVLP",[["kod","C",7,0,"Kód léku","",""],["naz","C",70,0,"Název léku","",""],["dop","C",80,0,"Forma","",""],["max","N",13,2,"Maximální úhrada","",""],["mfc","N",13,2,"Konečná cena","",""],["upo","C",1,0,"Úhrada","",""],["uhp","N",5,2,"Úhrada procent","",""],["lim","C",2,0,"Limit","",""],["ome","C",27,0,"Omezení","",""],["zap","N",13,2,"Započ.doplatek","",""],["max1","N",13,2,"Zvýš.úhrada MAX1","",""],["zap1","N",13,2,"Započ.dopl. MAX1","",""],["nezap","C",1,0,"Započ. do limitu","",""],["zpvyd","C",1,0,"Způsob vydání LP","",""],["mjd","C",4,0,"","",""],["atc","C",7,0,"ATC","",""],["atc3","C",3,0,"ATC3","",""],["atc1","C",1,0,"ATC1","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["atc1",[],false,0,false,"atc1"],["atc3",[],false,0,false,"atc3"],["atc",[],false,0,false,"atc"],["naz",[],true,0,false,"naz"],["dop",[],true,0,false,"dop"]],"Léky individuálně připravované","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "JDG4" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "zna" TEXT NOT NULL DEFAULT '',
  "poh" TEXT NOT NULL DEFAULT '',
  "vod" TEXT NOT NULL DEFAULT '',
  "vdo" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["JDG4",[["kod","C",5,0,"Kód diagnózy","",""],["naz","C",70,0,"Název","",""],["zna","C",1,0,"Druh diagnózy","",""],["poh","C",1,0,"Pohlaví","",""],["vod","C",2,0,"Věk od","",""],["vdo","C",2,0,"Věk do","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"]],"Mezinárodní klasifikace nemocí","vl_zurnal"] */
);
INSERT INTO JDG4 VALUES('E119','Cukrovka 2. typu bez komplikací','','','','',1,0,'Vzor','',20250301000000,0,0,X'5a4c4c54',X'576d6168656e6155024d',1);
INSERT INTO JDG4 VALUES('I10','Esenciální hypertenze','','','','',2,0,'Vzor','',20250301000000,0,0,X'5f4c4b',X'5a6a5a64575f5562645f0102020202020203020203',2);
INSERT INTO JDG4 VALUES('J069','Akutní infekce horních dýchacích cest','','','','',3,0,'Vzor','',20250301000000,0,0,X'604b5154',X'55616d6c645f025f645b01020202020203',3);
INSERT INTO JDG4 VALUES('K021','Zubní kaz dentinu','','','','',4,0,'Vzor','',20250301000000,0,0,X'614b4d4c',X'726d56645f02615572010202020203',4);
INSERT INTO JDG4 VALUES('M545','Bolesti dolní části zad','','','','',5,0,'Vzor','',20250301000000,0,0,X'63504f50',X'5665625a6a6c5f025965',5);
INSERT INTO JDG4 VALUES('Z000','Celkové lékařské vyšetření','','','','',6,0,'Vzor','',20250301000000,0,0,X'724b4b4b',X'575a6261656e5a02625a0102020202020203020203',6);
INSERT INTO JDG4 VALUES('Z012','Zubní vyšetření','','','','',7,0,'Vzor','',20250301000000,0,0,X'724b4c4d',X'726d56645f026e716b5a010202020203',7);
CREATE TABLE IF NOT EXISTS "KARTA" (
  "jmeno" TEXT NOT NULL DEFAULT '',
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "prij" TEXT NOT NULL DEFAULT '',
  "jm" TEXT NOT NULL DEFAULT '',
  "titul" TEXT NOT NULL DEFAULT '',
  "misto_nar" TEXT NOT NULL DEFAULT '',
  "adr1" TEXT NOT NULL DEFAULT '',
  "cis_pop" TEXT NOT NULL DEFAULT '',
  "cis_ori" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "adr2" TEXT NOT NULL DEFAULT '',
  "stat" TEXT NOT NULL DEFAULT '',
  "kod2" TEXT NOT NULL DEFAULT '',
  "dodatek" TEXT NOT NULL DEFAULT '',
  "telefon" TEXT NOT NULL DEFAULT '',
  "mobil" TEXT NOT NULL DEFAULT '',
  "email" TEXT NOT NULL DEFAULT '',
  "povolani" TEXT NOT NULL DEFAULT '',
  "druhzam" TEXT NOT NULL DEFAULT '',
  "sprpoj" TEXT NOT NULL DEFAULT '',
  "ecp" TEXT NOT NULL DEFAULT '',
  "pojistka" TEXT NOT NULL DEFAULT '',
  "alergie" TEXT NOT NULL DEFAULT '',
  "disp_pece" TEXT NOT NULL DEFAULT '',
  "disp_zar" INTEGER NOT NULL DEFAULT 0,
  "disp_vyr" INTEGER NOT NULL DEFAULT 0,
  "parodont" TEXT NOT NULL DEFAULT '',
  "onkolog" TEXT NOT NULL DEFAULT '',
  "dutina" TEXT NOT NULL DEFAULT '',
  "hygiena" TEXT NOT NULL DEFAULT '',
  "anomalie1" TEXT NOT NULL DEFAULT '',
  "anomalie2" TEXT NOT NULL DEFAULT '',
  "stitek1" TEXT NOT NULL DEFAULT '',
  "stitek2" TEXT NOT NULL DEFAULT '',
  "stitek3" TEXT NOT NULL DEFAULT '',
  "stitek4" TEXT NOT NULL DEFAULT '',
  "stitek5" TEXT NOT NULL DEFAULT '',
  "choroba1" TEXT NOT NULL DEFAULT '',
  "rok_vys1" TEXT NOT NULL DEFAULT '',
  "choroba2" TEXT NOT NULL DEFAULT '',
  "rok_vys2" TEXT NOT NULL DEFAULT '',
  "choroba3" TEXT NOT NULL DEFAULT '',
  "rok_vys3" TEXT NOT NULL DEFAULT '',
  "choroba4" TEXT NOT NULL DEFAULT '',
  "rok_vys4" TEXT NOT NULL DEFAULT '',
  "choroba5" TEXT NOT NULL DEFAULT '',
  "rok_vys5" TEXT NOT NULL DEFAULT '',
  "leky1" TEXT NOT NULL DEFAULT '',
  "leky2" TEXT NOT NULL DEFAULT '',
  "leky3" TEXT NOT NULL DEFAULT '',
  "leky4" TEXT NOT NULL DEFAULT '',
  "leky5" TEXT NOT NULL DEFAULT '',
  "uraz1" TEXT NOT NULL DEFAULT '',
  "uraz2" TEXT NOT NULL DEFAULT '',
  "jine1" TEXT NOT NULL DEFAULT '',
  "jine2" TEXT NOT NULL DEFAULT '',
  "krevskup" TEXT NOT NULL DEFAULT '',
  "nechodi" TEXT NOT NULL DEFAULT '',
  "pozn" TEXT NOT NULL DEFAULT '',
  "hpoj" TEXT NOT NULL DEFAULT '',
  "htyp" TEXT NOT NULL DEFAULT '',
  "dat_nar" INTEGER NOT NULL DEFAULT 0,
  "dat_umr" INTEGER NOT NULL DEFAULT 0,
  "dat_reg" INTEGER NOT NULL DEFAULT 0,
  "dat_regu" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "izip" INTEGER NOT NULL DEFAULT 0,
  "objednan" INTEGER NOT NULL DEFAULT 0,
  "trvuli" TEXT NOT NULL DEFAULT '',
  "trvcp" TEXT NOT NULL DEFAULT '',
  "trvco" TEXT NOT NULL DEFAULT '',
  "trvobec" TEXT NOT NULL DEFAULT '',
  "trvpsc" TEXT NOT NULL DEFAULT '',
  "trvkod2" TEXT NOT NULL DEFAULT '',
  "trvstat" TEXT NOT NULL DEFAULT '',
  "zasjmeno" TEXT NOT NULL DEFAULT '',
  "zasrodcis" TEXT NOT NULL DEFAULT '',
  "zasadr1" TEXT NOT NULL DEFAULT '',
  "zascispop" TEXT NOT NULL DEFAULT '',
  "zascisori" TEXT NOT NULL DEFAULT '',
  "zasadr2" TEXT NOT NULL DEFAULT '',
  "zaspsc" TEXT NOT NULL DEFAULT '',
  "zastelefon" TEXT NOT NULL DEFAULT '',
  "zasemail" TEXT NOT NULL DEFAULT '',
  "zaszamest" TEXT NOT NULL DEFAULT '',
  "zamest" TEXT NOT NULL DEFAULT '',
  "zam1id" TEXT NOT NULL DEFAULT '',
  "zam1zac" INTEGER NOT NULL DEFAULT 0,
  "zam1druh" TEXT NOT NULL DEFAULT '',
  "zam1ico" TEXT NOT NULL DEFAULT '',
  "zam1var" TEXT NOT NULL DEFAULT '',
  "zam1uli" TEXT NOT NULL DEFAULT '',
  "zam1cp" TEXT NOT NULL DEFAULT '',
  "zam1co" TEXT NOT NULL DEFAULT '',
  "zam1obec" TEXT NOT NULL DEFAULT '',
  "zam1psc" TEXT NOT NULL DEFAULT '',
  "zam1kod2" TEXT NOT NULL DEFAULT '',
  "zam1stat" TEXT NOT NULL DEFAULT '',
  "zamest2" TEXT NOT NULL DEFAULT '',
  "zam2id" TEXT NOT NULL DEFAULT '',
  "zam2zac" INTEGER NOT NULL DEFAULT 0,
  "zam2druh" TEXT NOT NULL DEFAULT '',
  "zam2ico" TEXT NOT NULL DEFAULT '',
  "zam2var" TEXT NOT NULL DEFAULT '',
  "zam2uli" TEXT NOT NULL DEFAULT '',
  "zam2cp" TEXT NOT NULL DEFAULT '',
  "zam2co" TEXT NOT NULL DEFAULT '',
  "zam2obec" TEXT NOT NULL DEFAULT '',
  "zam2psc" TEXT NOT NULL DEFAULT '',
  "zam2kod2" TEXT NOT NULL DEFAULT '',
  "zam2stat" TEXT NOT NULL DEFAULT '',
  "zamest3" TEXT NOT NULL DEFAULT '',
  "zam3id" TEXT NOT NULL DEFAULT '',
  "zam3zac" INTEGER NOT NULL DEFAULT 0,
  "zam3druh" TEXT NOT NULL DEFAULT '',
  "zam3ico" TEXT NOT NULL DEFAULT '',
  "zam3var" TEXT NOT NULL DEFAULT '',
  "zam3uli" TEXT NOT NULL DEFAULT '',
  "zam3cp" TEXT NOT NULL DEFAULT '',
  "zam3co" TEXT NOT NULL DEFAULT '',
  "zam3obec" TEXT NOT NULL DEFAULT '',
  "zam3psc" TEXT NOT NULL DEFAULT '',
  "zam3kod2" TEXT NOT NULL DEFAULT '',
  "zam3stat" TEXT NOT NULL DEFAULT '',
  "isinid" TEXT NOT NULL DEFAULT '',
  "isinocko" TEXT NOT NULL DEFAULT '',
  "zamek" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_hpoj" BLOB NOT NULL DEFAULT x'',
  "_key_disp_pece" BLOB NOT NULL DEFAULT x'',
  "_key_adr2" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_zamest" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["KARTA",[["jmeno","C",40,0,"Jméno","",""],["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["prij","C",20,0,"","",""],["jm","C",20,0,"","",""],["titul","C",20,0,"","",""],["misto_nar","C",40,0,"Místo narození","",""],["adr1","C",40,0,"Adresa - ulice","",""],["cis_pop","C",12,0,"Adresa - č.p.","",""],["cis_ori","C",4,0,"Adresa - č.o.","",""],["psc","C",11,0,"Adresa - PSČ","",""],["adr2","C",40,0,"Adresa - obec","",""],["stat","C",40,0,"Adresa - stát","",""],["kod2","C",2,0,"Adresa - kód státu","",""],["dodatek","C",40,0,"Adresa - dodatek","",""],["telefon","C",40,0,"Telefon","",""],["mobil","C",40,0,"Mobil","",""],["email","C",40,0,"E-mail","",""],["povolani","C",40,0,"Povolání","",""],["druhzam","C",1,0,"Druh zaměstnání","",""],["sprpoj","C",3,0,"Správce pojištění","",""],["ecp","C",10,0,"EČP","",""],["pojistka","C",15,0,"Pojistka","",""],["alergie","C",30,0,"Alergie","",""],["disp_pece","C",30,0,"Dispenz.péče","",""],["disp_zar","D",0,0,"Zař.disp.péče","",""],["disp_vyr","D",0,0,"Vyř.disp.péče","",""],["parodont","C",25,0,"Parodontopatie (D)","",""],["onkolog","C",1,0,"Onkol.prohl.tkáně (D)","",""],["dutina","C",25,0,"Dutina ústní (D)","",""],["hygiena","C",1,0,"Hygiena dutiny (D)","",""],["anomalie1","C",1,0,"Ortho-anomálie 1 (D)","",""],["anomalie2","C",15,0,"Ortho-anomálie 2 (D)","",""],["stitek1","C",8,0,"Lab.štítek 1","",""],["stitek2","C",8,0,"Lab štítek 2","",""],["stitek3","C",8,0,"Lab.štítek 3","",""],["stitek4","C",8,0,"Lab.štítek 4","",""],["stitek5","C",8,0,"Lab.štítek 5","",""],["choroba1","C",30,0,"Choroba 1","",""],["rok_vys1","C",4,0,"Rok vyš. 1","",""],["choroba2","C",30,0,"Choroba 2","",""],["rok_vys2","C",4,0,"Rok vyš. 2","",""],["choroba3","C",30,0,"Choroba 3","",""],["rok_vys3","C",4,0,"Rok vyš. 3","",""],["choroba4","C",30,0,"Choroba 4","",""],["rok_vys4","C",4,0,"Rok vyš. 4","",""],["choroba5","C",30,0,"Choroba 5","",""],["rok_vys5","C",4,0,"Rok vyš. 5","",""],["leky1","C",30,0,"Leky 1","",""],["leky2","C",30,0,"Leky 2","",""],["leky3","C",30,0,"Leky 3","",""],["leky4","C",30,0,"Leky 4","",""],["leky5","C",30,0,"Leky 5","",""],["uraz1","C",30,0,"Úraz 1","",""],["uraz2","C",30,0,"Úraz 2","",""],["jine1","C",30,0,"Jiné vyšetření 1","",""],["jine2","C",30,0,"Jiné vyšetření 2","",""],["krevskup","C",40,0,"Krevní skupina","",""],["nechodi","C",40,0,"Nechodí","",""],["pozn","M",0,0,"Anamnéza","",""],["hpoj","C",3,0,"Pojišťovna","",""],["htyp","C",1,0,"Pojištěnec EU","",""],["dat_nar","D",0,0,"Dat.narození","",""],["dat_umr","D",0,0,"Dat.úmrtí","",""],["dat_reg","D",0,0,"Dat.registrace","",""],["dat_regu","D",0,0,"Dat.uk.registrace","",""],["lekar","C",30,0,"Lékař","",""],["izip","L",0,0,"","",""],["objednan","D",0,0,"Objednán na","",""],["trvuli","C",40,0,"Trv.pobyt - ulice","",""],["trvcp","C",12,0,"Trv.pobyt - č.p.","",""],["trvco","C",4,0,"Trv.pobyt - č.o.","",""],["trvobec","C",40,0,"Trv.pobyt - obec","",""],["trvpsc","C",11,0,"Trv.pobyt - PSČ","",""],["trvkod2","C",2,0,"Trv.pobyt - kód","",""],["trvstat","C",40,0,"Trv.pobyt - stát","",""],["zasjmeno","C",40,0,"Zák.zástupce - jméno","",""],["zasrodcis","C",13,0,"Zák.zástupce - rod.číslo","",""],["zasadr1","C",40,0,"Zák.zástupce - adresa","",""],["zascispop","C",12,0,"Zák.zástupce - č.p.","",""],["zascisori","C",4,0,"Zák.zástupce - č.o.","",""],["zasadr2","C",40,0,"Zák.zástupce - místo","",""],["zaspsc","C",11,0,"Zák.zástupce - PSČ","",""],["zastelefon","C",40,0,"Zák.zástupce - telefon","",""],["zasemail","C",40,0,"Zák.zástupce - E-mail","",""],["zaszamest","C",40,0,"Zák.zástupce - zaměstnavatel","",""],["zamest","C",40,0,"Zaměstnavatel 1","",""],["zam1id","C",22,0,"Zaměst.1 - ID","",""],["zam1zac","D",0,0,"Zaměst.1 - začátek","",""],["zam1druh","C",40,0,"Zaměst.1 - druh","",""],["zam1ico","C",10,0,"Zaměst.1 - IČO","",""],["zam1var","C",10,0,"Zaměst.1 - var.s.","",""],["zam1uli","C",40,0,"Zaměst.1 - ulice","",""],["zam1cp","C",12,0,"Zaměst. 1 - č.p.","",""],["zam1co","C",3,0,"Zaměst.1 - č.o.","",""],["zam1obec","C",40,0,"Zaměst.1 - obec","",""],["zam1psc","C",11,0,"Zaměst.1 - PSČ","",""],["zam1kod2","C",2,0,"Zaměst.1 - kód","",""],["zam1stat","C",40,0,"Zaměst.1 - stát","",""],["zamest2","C",40,0,"Zaměstnavatel 2","",""],["zam2id","C",22,0,"Zaměst.2 - ID","",""],["zam2zac","D",0,0,"Zaměst.2 - začátek","",""],["zam2druh","C",40,0,"Zaměst.2 - druh","",""],["zam2ico","C",10,0,"Zaměst.2 - IČO","",""],["zam2var","C",10,0,"Zaměst.2 - var.s.","",""],["zam2uli","C",40,0,"Zaměst.2 - ulice","",""],["zam2cp","C",12,0,"Zaměst.2 - č.p.","",""],["zam2co","C",4,0,"Zaměst.2 - č.o.","",""],["zam2obec","C",40,0,"Zaměst.2 - obec","",""],["zam2psc","C",11,0,"Zaměst.2 - PSČ","",""],["zam2kod2","C",2,0,"Zaměst.2 - kód","",""],["zam2stat","C",40,0,"Zaměst.2 - stát","",""],["zamest3","C",40,0,"Zaměstnavatel 3","",""],["zam3id","C",22,0,"Zaměst.3 - ID","",""],["zam3zac","D",0,0,"Zaměst.3 - začátek","",""],["zam3druh","C",40,0,"Zaměst.3 - druh","",""],["zam3ico","C",10,0,"Zaměst.3 - IČO","",""],["zam3var","C",10,0,"Zaměst.3 - var.s.","",""],["zam3uli","C",40,0,"Zaměst.3 - ulice","",""],["zam3cp","C",12,0,"Zaměst.3 - č.p.","",""],["zam3co","C",4,0,"Zaměst.3 - č.o.","",""],["zam3obec","C",40,0,"Zaměst.3 - obec","",""],["zam3psc","C",11,0,"Zaměst.3 - PSČ","",""],["zam3kod2","C",2,0,"Zaměst.3 - kód","",""],["zam3stat","C",40,0,"Zaměst.3 - stát","",""],["isinid","C",13,0,"ID ISIN","",""],["isinocko","C",1,0,"Očk.seznam","",""],["zamek","C",1,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["dat_reg",[],false,0,false,"dat_reg"],["hpoj",[],false,0,false,"hpoj"],["disp_pece",[],false,0,false,"disp_pece"],["adr2",[],false,0,false,"adr2"],["jmeno",[],true,0,false,"jmeno"],["zamest",[],false,0,false,"zamest"]],"Kartotéka pacientů","vl_zurnal"] */
);
INSERT INTO KARTA VALUES('Řezáč Tomáš','57-01-28/3269','Řezáč','Tomáš','','','Hlavní','585','','59101','Žďár nad Sázavou','','','','','','','','','','','5701283269','','',0,0,'','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','211','',19570128,0,20160411,0,'MUDr.Lékař',0,0,'','','','','','','','','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','','',1,0,'Vzor','',20250301000000,0,0,X'5052064b4c064d53274e4d5154',X'323131',X'',X'8eefe172206e61642053e17a61766f75',X'695a725558026c6563556b0102020203020202020203',X'',1);
INSERT INTO KARTA VALUES('Růžičková Žofie','36-52-25/453','Růžičková','Žofie','','','Školní','470','','59101','Žďár nad Sázavou','','','','','','','','','','','365225453','','',0,0,'','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','211','',19360225,0,20180717,0,'MUDr.Lékař',0,0,'','','','','','','','','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','','',2,0,'Vzor','Sestra',20250301000000,20251215093000,0,X'4e5106504d064d50274f504e',X'323131',X'',X'8eefe172206e61642053e17a61766f75',X'686d735f5861656e550273655b5f5a01020402020202020203',X'',2);
INSERT INTO KARTA VALUES('Kučera Josef','62-12-13/4599','Kučera','Josef','','','Polní','892','','11000','Praha','','','','','','','','','','','6212134599','','',0,0,'','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','205','',19621213,0,20180727,0,'MUDr.Lékař',0,0,'','','','','','','','','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','','',3,0,'Vzor','',20250301000000,0,0,X'514d064c4d064c4e274f505454',X'323035',X'',X'5072616861',X'616d585a68550260656a5a5b',X'',3);
INSERT INTO KARTA VALUES('Dvořák Josef','09-03-14/7564','Dvořák','Josef','','','Krátká','685','','53701','Chrudim','','','','','','','','','','','0903147564','','',0,0,'','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','','207','',20090314,0,20151209,0,'MUDr.Lékař',0,0,'','','','','','','','','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','',0,'','','','','','','','','','','','','',4,0,'Vzor','',20250301000000,0,0,X'4b54064b4e064c4f275250514f',X'323037',X'',X'4368727564696d',X'596e656955610260656a5a5b010202020203',X'',4);
CREATE TABLE IF NOT EXISTS "KRIZ" (
  "hl81" TEXT NOT NULL DEFAULT '',
  "hl82" TEXT NOT NULL DEFAULT '',
  "hl71" TEXT NOT NULL DEFAULT '',
  "hl72" TEXT NOT NULL DEFAULT '',
  "hl61" TEXT NOT NULL DEFAULT '',
  "hl62" TEXT NOT NULL DEFAULT '',
  "hl51" TEXT NOT NULL DEFAULT '',
  "hl52" TEXT NOT NULL DEFAULT '',
  "hl41" TEXT NOT NULL DEFAULT '',
  "hl42" TEXT NOT NULL DEFAULT '',
  "hl31" TEXT NOT NULL DEFAULT '',
  "hl32" TEXT NOT NULL DEFAULT '',
  "hl21" TEXT NOT NULL DEFAULT '',
  "hl22" TEXT NOT NULL DEFAULT '',
  "hl11" TEXT NOT NULL DEFAULT '',
  "hl12" TEXT NOT NULL DEFAULT '',
  "hp11" TEXT NOT NULL DEFAULT '',
  "hp12" TEXT NOT NULL DEFAULT '',
  "hp21" TEXT NOT NULL DEFAULT '',
  "hp22" TEXT NOT NULL DEFAULT '',
  "hp31" TEXT NOT NULL DEFAULT '',
  "hp32" TEXT NOT NULL DEFAULT '',
  "hp41" TEXT NOT NULL DEFAULT '',
  "hp42" TEXT NOT NULL DEFAULT '',
  "hp51" TEXT NOT NULL DEFAULT '',
  "hp52" TEXT NOT NULL DEFAULT '',
  "hp61" TEXT NOT NULL DEFAULT '',
  "hp62" TEXT NOT NULL DEFAULT '',
  "hp71" TEXT NOT NULL DEFAULT '',
  "hp72" TEXT NOT NULL DEFAULT '',
  "hp81" TEXT NOT NULL DEFAULT '',
  "hp82" TEXT NOT NULL DEFAULT '',
  "dl81" TEXT NOT NULL DEFAULT '',
  "dl82" TEXT NOT NULL DEFAULT '',
  "dl71" TEXT NOT NULL DEFAULT '',
  "dl72" TEXT NOT NULL DEFAULT '',
  "dl61" TEXT NOT NULL DEFAULT '',
  "dl62" TEXT NOT NULL DEFAULT '',
  "dl51" TEXT NOT NULL DEFAULT '',
  "dl52" TEXT NOT NULL DEFAULT '',
  "dl41" TEXT NOT NULL DEFAULT '',
  "dl42" TEXT NOT NULL DEFAULT '',
  "dl31" TEXT NOT NULL DEFAULT '',
  "dl32" TEXT NOT NULL DEFAULT '',
  "dl21" TEXT NOT NULL DEFAULT '',
  "dl22" TEXT NOT NULL DEFAULT '',
  "dl11" TEXT NOT NULL DEFAULT '',
  "dl12" TEXT NOT NULL DEFAULT '',
  "dp11" TEXT NOT NULL DEFAULT '',
  "dp12" TEXT NOT NULL DEFAULT '',
  "dp21" TEXT NOT NULL DEFAULT '',
  "dp22" TEXT NOT NULL DEFAULT '',
  "dp31" TEXT NOT NULL DEFAULT '',
  "dp32" TEXT NOT NULL DEFAULT '',
  "dp41" TEXT NOT NULL DEFAULT '',
  "dp42" TEXT NOT NULL DEFAULT '',
  "dp51" TEXT NOT NULL DEFAULT '',
  "dp52" TEXT NOT NULL DEFAULT '',
  "dp61" TEXT NOT NULL DEFAULT '',
  "dp62" TEXT NOT NULL DEFAULT '',
  "dp71" TEXT NOT NULL DEFAULT '',
  "dp72" TEXT NOT NULL DEFAULT '',
  "dp81" TEXT NOT NULL DEFAULT '',
  "dp82" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_datum" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["KRIZ",[["hl81","C",2,0,"HL81","",""],["hl82","C",2,0,"HL82","",""],["hl71","C",2,0,"HL71","",""],["hl72","C",2,0,"HL72","",""],["hl61","C",2,0,"HL61","",""],["hl62","C",2,0,"HL62","",""],["hl51","C",2,0,"HL51","",""],["hl52","C",2,0,"HL52","",""],["hl41","C",2,0,"HL41","",""],["hl42","C",2,0,"HL42","",""],["hl31","C",2,0,"HL31","",""],["hl32","C",2,0,"HL32","",""],["hl21","C",2,0,"HL21","",""],["hl22","C",2,0,"HL22","",""],["hl11","C",2,0,"HL11","",""],["hl12","C",2,0,"HL12","",""],["hp11","C",2,0,"HP11","",""],["hp12","C",2,0,"HP12","",""],["hp21","C",2,0,"HP21","",""],["hp22","C",2,0,"HP22","",""],["hp31","C",2,0,"HP31","",""],["hp32","C",2,0,"HP32","",""],["hp41","C",2,0,"HP41","",""],["hp42","C",2,0,"HP42","",""],["hp51","C",2,0,"HP51","",""],["hp52","C",2,0,"HP52","",""],["hp61","C",2,0,"HP61","",""],["hp62","C",2,0,"HP62","",""],["hp71","C",2,0,"HP71","",""],["hp72","C",2,0,"HP72","",""],["hp81","C",2,0,"HP81","",""],["hp82","C",2,0,"HP82","",""],["dl81","C",2,0,"DL81","",""],["dl82","C",2,0,"DL82","",""],["dl71","C",2,0,"DL71","",""],["dl72","C",2,0,"DL72","",""],["dl61","C",2,0,"DL61","",""],["dl62","C",2,0,"DL62","",""],["dl51","C",2,0,"DL51","",""],["dl52","C",2,0,"DL52","",""],["dl41","C",2,0,"DL41","",""],["dl42","C",2,0,"DL42","",""],["dl31","C",2,0,"DL31","",""],["dl32","C",2,0,"DL32","",""],["dl21","C",2,0,"DL21","",""],["dl22","C",2,0,"DL22","",""],["dl11","C",2,0,"DL11","",""],["dl12","C",2,0,"DL12","",""],["dp11","C",2,0,"DP11","",""],["dp12","C",2,0,"DP12","",""],["dp21","C",2,0,"DP21","",""],["dp22","C",2,0,"DP22","",""],["dp31","C",2,0,"DP31","",""],["dp32","C",2,0,"DP32","",""],["dp41","C",2,0,"DP41","",""],["dp42","C",2,0,"DP42","",""],["dp51","C",2,0,"DP51","",""],["dp52","C",2,0,"DP52","",""],["dp61","C",2,0,"DP61","",""],["dp62","C",2,0,"DP62","",""],["dp71","C",2,0,"DP71","",""],["dp72","C",2,0,"DP72","",""],["dp81","C",2,0,"DP81","",""],["dp82","C",2,0,"DP82","",""],["datum","D",0,0,"DATUM","",""],["rod_cis","C",13,0,"ROD_CIS","99-99-99/9999",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["rod_cis",[],false,0,false,"rod_cis"],["datum",[["rod_cis",0,0,0,"",""],["datum",0,0,0,"",""]],false,3,false,"rod_cis + dtos(datum)"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Kříž chrupu","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "KRIZW" (
  "hl82" TEXT NOT NULL DEFAULT '',
  "hl72" TEXT NOT NULL DEFAULT '',
  "hl62" TEXT NOT NULL DEFAULT '',
  "hl52" TEXT NOT NULL DEFAULT '',
  "hl42" TEXT NOT NULL DEFAULT '',
  "hl32" TEXT NOT NULL DEFAULT '',
  "hl22" TEXT NOT NULL DEFAULT '',
  "hl12" TEXT NOT NULL DEFAULT '',
  "hp12" TEXT NOT NULL DEFAULT '',
  "hp22" TEXT NOT NULL DEFAULT '',
  "hp32" TEXT NOT NULL DEFAULT '',
  "hp42" TEXT NOT NULL DEFAULT '',
  "hp52" TEXT NOT NULL DEFAULT '',
  "hp62" TEXT NOT NULL DEFAULT '',
  "hp72" TEXT NOT NULL DEFAULT '',
  "hp82" TEXT NOT NULL DEFAULT '',
  "dl82" TEXT NOT NULL DEFAULT '',
  "dl72" TEXT NOT NULL DEFAULT '',
  "dl62" TEXT NOT NULL DEFAULT '',
  "dl52" TEXT NOT NULL DEFAULT '',
  "dl42" TEXT NOT NULL DEFAULT '',
  "dl32" TEXT NOT NULL DEFAULT '',
  "dl22" TEXT NOT NULL DEFAULT '',
  "dl12" TEXT NOT NULL DEFAULT '',
  "dp12" TEXT NOT NULL DEFAULT '',
  "dp22" TEXT NOT NULL DEFAULT '',
  "dp32" TEXT NOT NULL DEFAULT '',
  "dp42" TEXT NOT NULL DEFAULT '',
  "dp52" TEXT NOT NULL DEFAULT '',
  "dp62" TEXT NOT NULL DEFAULT '',
  "dp72" TEXT NOT NULL DEFAULT '',
  "dp82" TEXT NOT NULL DEFAULT '',
  "hl81" TEXT NOT NULL DEFAULT '',
  "hl71" TEXT NOT NULL DEFAULT '',
  "hl61" TEXT NOT NULL DEFAULT '',
  "hl51" TEXT NOT NULL DEFAULT '',
  "hl41" TEXT NOT NULL DEFAULT '',
  "hl31" TEXT NOT NULL DEFAULT '',
  "hl21" TEXT NOT NULL DEFAULT '',
  "hl11" TEXT NOT NULL DEFAULT '',
  "hp11" TEXT NOT NULL DEFAULT '',
  "hp21" TEXT NOT NULL DEFAULT '',
  "hp31" TEXT NOT NULL DEFAULT '',
  "hp41" TEXT NOT NULL DEFAULT '',
  "hp51" TEXT NOT NULL DEFAULT '',
  "hp61" TEXT NOT NULL DEFAULT '',
  "hp71" TEXT NOT NULL DEFAULT '',
  "hp81" TEXT NOT NULL DEFAULT '',
  "dl81" TEXT NOT NULL DEFAULT '',
  "dl71" TEXT NOT NULL DEFAULT '',
  "dl61" TEXT NOT NULL DEFAULT '',
  "dl51" TEXT NOT NULL DEFAULT '',
  "dl41" TEXT NOT NULL DEFAULT '',
  "dl31" TEXT NOT NULL DEFAULT '',
  "dl21" TEXT NOT NULL DEFAULT '',
  "dl11" TEXT NOT NULL DEFAULT '',
  "dp11" TEXT NOT NULL DEFAULT '',
  "dp21" TEXT NOT NULL DEFAULT '',
  "dp31" TEXT NOT NULL DEFAULT '',
  "dp41" TEXT NOT NULL DEFAULT '',
  "dp51" TEXT NOT NULL DEFAULT '',
  "dp61" TEXT NOT NULL DEFAULT '',
  "dp71" TEXT NOT NULL DEFAULT '',
  "dp81" TEXT NOT NULL DEFAULT '',
  "hl83" TEXT NOT NULL DEFAULT '',
  "hl73" TEXT NOT NULL DEFAULT '',
  "hl63" TEXT NOT NULL DEFAULT '',
  "hl53" TEXT NOT NULL DEFAULT '',
  "hl43" TEXT NOT NULL DEFAULT '',
  "hl33" TEXT NOT NULL DEFAULT '',
  "hl23" TEXT NOT NULL DEFAULT '',
  "hl13" TEXT NOT NULL DEFAULT '',
  "hp13" TEXT NOT NULL DEFAULT '',
  "hp23" TEXT NOT NULL DEFAULT '',
  "hp33" TEXT NOT NULL DEFAULT '',
  "hp43" TEXT NOT NULL DEFAULT '',
  "hp53" TEXT NOT NULL DEFAULT '',
  "hp63" TEXT NOT NULL DEFAULT '',
  "hp73" TEXT NOT NULL DEFAULT '',
  "hp83" TEXT NOT NULL DEFAULT '',
  "dl83" TEXT NOT NULL DEFAULT '',
  "dl73" TEXT NOT NULL DEFAULT '',
  "dl63" TEXT NOT NULL DEFAULT '',
  "dl53" TEXT NOT NULL DEFAULT '',
  "dl43" TEXT NOT NULL DEFAULT '',
  "dl33" TEXT NOT NULL DEFAULT '',
  "dl23" TEXT NOT NULL DEFAULT '',
  "dl13" TEXT NOT NULL DEFAULT '',
  "dp13" TEXT NOT NULL DEFAULT '',
  "dp23" TEXT NOT NULL DEFAULT '',
  "dp33" TEXT NOT NULL DEFAULT '',
  "dp43" TEXT NOT NULL DEFAULT '',
  "dp53" TEXT NOT NULL DEFAULT '',
  "dp63" TEXT NOT NULL DEFAULT '',
  "dp73" TEXT NOT NULL DEFAULT '',
  "dp83" TEXT NOT NULL DEFAULT '',
  "hl8n" TEXT NOT NULL DEFAULT '',
  "hl7n" TEXT NOT NULL DEFAULT '',
  "hl6n" TEXT NOT NULL DEFAULT '',
  "hl5n" TEXT NOT NULL DEFAULT '',
  "hl4n" TEXT NOT NULL DEFAULT '',
  "hl3n" TEXT NOT NULL DEFAULT '',
  "hl2n" TEXT NOT NULL DEFAULT '',
  "hl1n" TEXT NOT NULL DEFAULT '',
  "hp1n" TEXT NOT NULL DEFAULT '',
  "hp2n" TEXT NOT NULL DEFAULT '',
  "hp3n" TEXT NOT NULL DEFAULT '',
  "hp4n" TEXT NOT NULL DEFAULT '',
  "hp5n" TEXT NOT NULL DEFAULT '',
  "hp6n" TEXT NOT NULL DEFAULT '',
  "hp7n" TEXT NOT NULL DEFAULT '',
  "hp8n" TEXT NOT NULL DEFAULT '',
  "dl8n" TEXT NOT NULL DEFAULT '',
  "dl7n" TEXT NOT NULL DEFAULT '',
  "dl6n" TEXT NOT NULL DEFAULT '',
  "dl5n" TEXT NOT NULL DEFAULT '',
  "dl4n" TEXT NOT NULL DEFAULT '',
  "dl3n" TEXT NOT NULL DEFAULT '',
  "dl2n" TEXT NOT NULL DEFAULT '',
  "dl1n" TEXT NOT NULL DEFAULT '',
  "dp1n" TEXT NOT NULL DEFAULT '',
  "dp2n" TEXT NOT NULL DEFAULT '',
  "dp3n" TEXT NOT NULL DEFAULT '',
  "dp4n" TEXT NOT NULL DEFAULT '',
  "dp5n" TEXT NOT NULL DEFAULT '',
  "dp6n" TEXT NOT NULL DEFAULT '',
  "dp7n" TEXT NOT NULL DEFAULT '',
  "dp8n" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["KRIZW",[["hl82","C",2,0,"HL82","",""],["hl72","C",2,0,"HL72","",""],["hl62","C",2,0,"HL62","",""],["hl52","C",2,0,"HL52","",""],["hl42","C",2,0,"HL42","",""],["hl32","C",2,0,"HL32","",""],["hl22","C",2,0,"HL22","",""],["hl12","C",2,0,"HL12","",""],["hp12","C",2,0,"HP12","",""],["hp22","C",2,0,"HP22","",""],["hp32","C",2,0,"HP32","",""],["hp42","C",2,0,"HP42","",""],["hp52","C",2,0,"HP52","",""],["hp62","C",2,0,"HP62","",""],["hp72","C",2,0,"HP72","",""],["hp82","C",2,0,"HP82","",""],["dl82","C",2,0,"DL82","",""],["dl72","C",2,0,"DL72","",""],["dl62","C",2,0,"DL62","",""],["dl52","C",2,0,"DL52","",""],["dl42","C",2,0,"DL42","",""],["dl32","C",2,0,"DL32","",""],["dl22","C",2,0,"DL22","",""],["dl12","C",2,0,"DL12","",""],["dp12","C",2,0,"DP12","",""],["dp22","C",2,0,"DP22","",""],["dp32","C",2,0,"DP32","",""],["dp42","C",2,0,"DP42","",""],["dp52","C",2,0,"DP52","",""],["dp62","C",2,0,"DP62","",""],["dp72","C",2,0,"DP72","",""],["dp82","C",2,0,"DP82","",""],["hl81","C",2,0,"HL81","",""],["hl71","C",2,0,"HL71","",""],["hl61","C",2,0,"HL61","",""],["hl51","C",2,0,"HL51","",""],["hl41","C",2,0,"HL41","",""],["hl31","C",2,0,"HL31","",""],["hl21","C",2,0,"HL21","",""],["hl11","C",2,0,"HL11","",""],["hp11","C",2,0,"HP11","",""],["hp21","C",2,0,"HP21","",""],["hp31","C",2,0,"HP31","",""],["hp41","C",2,0,"HP41","",""],["hp51","C",2,0,"HP51","",""],["hp61","C",2,0,"HP61","",""],["hp71","C",2,0,"HP71","",""],["hp81","C",2,0,"HP81","",""],["dl81","C",2,0,"DL81","",""],["dl71","C",2,0,"DL71","",""],["dl61","C",2,0,"DL61","",""],["dl51","C",2,0,"DL51","",""],["dl41","C",2,0,"DL41","",""],["dl31","C",2,0,"DL31","",""],["dl21","C",2,0,"DL21","",""],["dl11","C",2,0,"DL11","",""],["dp11","C",2,0,"DP11","",""],["dp21","C",2,0,"DP21","",""],["dp31","C",2,0,"DP31","",""],["dp41","C",2,0,"DP41","",""],["dp51","C",2,0,"DP51","",""],["dp61","C",2,0,"DP61","",""],["dp71","C",2,0,"DP71","",""],["dp81","C",2,0,"DP81","",""],["hl83","C",2,0,"HL83","",""],["hl73","C",2,0,"HL73","",""],["hl63","C",2,0,"HL63","",""],["hl53","C",2,0,"HL53","",""],["hl43","C",2,0,"HL43","",""],["hl33","C",2,0,"HL33","",""],["hl23","C",2,0,"HL23","",""],["hl13","C",2,0,"HL13","",""],["hp13","C",2,0,"HP13","",""],["hp23","C",2,0,"HP23","",""],["hp33","C",2,0,"HP33","",""],["hp43","C",2,0,"HP43","",""],["hp53","C",2,0,"HP53","",""],["hp63","C",2,0,"HP63","",""],["hp73","C",2,0,"HP73","",""],["hp83","C",2,0,"HP83","",""],["dl83","C",2,0,"DL83","",""],["dl73","C",2,0,"DL73","",""],["dl63","C",2,0,"DL63","",""],["dl53","C",2,0,"DL53","",""],["dl43","C",2,0,"DL43","",""],["dl33","C",2,0,"DL33","",""],["dl23","C",2,0,"DL23","",""],["dl13","C",2,0,"DL13","",""],["dp13","C",2,0,"DP13","",""],["dp23","C",2,0,"DP23","",""],["dp33","C",2,0,"DP33","",""],["dp43","C",2,0,"DP43","",""],["dp53","C",2,0,"DP53","",""],["dp63","C",2,0,"DP63","",""],["dp73","C",2,0,"DP73","",""],["dp83","C",2,0,"DP83","",""],["hl8n","C",2,0,"","",""],["hl7n","C",2,0,"","",""],["hl6n","C",2,0,"","",""],["hl5n","C",2,0,"","",""],["hl4n","C",2,0,"","",""],["hl3n","C",2,0,"","",""],["hl2n","C",2,0,"","",""],["hl1n","C",2,0,"","",""],["hp1n","C",2,0,"","",""],["hp2n","C",2,0,"","",""],["hp3n","C",2,0,"","",""],["hp4n","C",2,0,"","",""],["hp5n","C",2,0,"","",""],["hp6n","C",2,0,"","",""],["hp7n","C",2,0,"","",""],["hp8n","C",2,0,"","",""],["dl8n","C",2,0,"","",""],["dl7n","C",2,0,"","",""],["dl6n","C",2,0,"","",""],["dl5n","C",2,0,"","",""],["dl4n","C",2,0,"","",""],["dl3n","C",2,0,"","",""],["dl2n","C",2,0,"","",""],["dl1n","C",2,0,"","",""],["dp1n","C",2,0,"","",""],["dp2n","C",2,0,"","",""],["dp3n","C",2,0,"","",""],["dp4n","C",2,0,"","",""],["dp5n","C",2,0,"","",""],["dp6n","C",2,0,"","",""],["dp7n","C",2,0,"","",""],["dp8n","C",2,0,"","",""],["datum","T",0,0,"Datum","",""],["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],false,0,false,"rod_cis"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum",[],false,0,false,"datum"]],"Kříž chrupu","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "LABLEKY" (
  "hciv" TEXT NOT NULL DEFAULT '',
  "ltyp" TEXT NOT NULL DEFAULT '',
  "lkod" TEXT NOT NULL DEFAULT '',
  "lmnoz" INTEGER NOT NULL DEFAULT 0,
  "lcena" INTEGER NOT NULL DEFAULT 0,
  "kodlab" TEXT NOT NULL DEFAULT '',
  "kao" INTEGER NOT NULL DEFAULT 0,
  "kal" INTEGER NOT NULL DEFAULT 0,
  "lokalita" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hciv" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["LABLEKY",[["hciv","C",7,0,"Č.dokladu","",""],["ltyp","C",1,0,"Typ","",""],["lkod","C",7,0,"Kód","",""],["lmnoz","N",6,2,"Množství","",""],["lcena","N",8,2,"Cena","",""],["kodlab","C",6,0,"","",""],["kao","N",8,2,"Kalk.ordinace","",""],["kal","N",8,2,"Kalk.laboratoře","",""],["lokalita","C",2,0,"Lokalizace","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["hciv",[],true,0,false,"hciv"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Evidence laboratorních štítků - léky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "LABOR" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "adr1" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "adr2" TEXT NOT NULL DEFAULT '',
  "telefon" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["LABOR",[["kod","C",2,0,"Kód laboratoře","",""],["naz","C",30,0,"Název","",""],["jmeno","C",30,0,"Adresa - jméno","",""],["adr1","C",30,0,"Adresa - ulice","",""],["psc","C",11,0,"Adresa - PSČ","",""],["adr2","C",30,0,"Adresa - místo","",""],["telefon","C",20,0,"Telefon","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Číselník laboratoří","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "LABUCTY" (
  "hciv" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "adr1" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "adr2" TEXT NOT NULL DEFAULT '',
  "pojistka" TEXT NOT NULL DEFAULT '',
  "zastupce" TEXT NOT NULL DEFAULT '',
  "hs" TEXT NOT NULL DEFAULT '',
  "datum1" INTEGER NOT NULL DEFAULT 0,
  "datum2" INTEGER NOT NULL DEFAULT 0,
  "hpoj" TEXT NOT NULL DEFAULT '',
  "hukl" TEXT NOT NULL DEFAULT '',
  "laborator" TEXT NOT NULL DEFAULT '',
  "zaloha" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hciv" BLOB NOT NULL DEFAULT x'',
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_hpoj" BLOB NOT NULL DEFAULT x'',
  "_key_hukl" BLOB NOT NULL DEFAULT x'',
  "_key_zastupce" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["LABUCTY",[["hciv","C",7,0,"Č.dokladu","",""],["jmeno","C",30,0,"Jméno","",""],["rod_cis","C",13,0,"Rod.číslo","99-99-99/9999",""],["adr1","C",20,0,"Adrera - ulice","",""],["psc","C",11,0,"PSČ","",""],["adr2","C",20,0,"Adresa - místo","",""],["pojistka","C",15,0,"Pojistka","",""],["zastupce","C",30,0,"Zástupce","",""],["hs","C",15,0,"Číslo HS","",""],["datum1","D",0,0,"Dat.zadání","",""],["datum2","D",0,0,"Dat.vyhotovení","",""],["hpoj","C",3,0,"Pojišťovna","",""],["hukl","C",1,0,"Stav","",""],["laborator","C",2,0,"Laboratoř","",""],["zaloha","N",5,0,"Záloha","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["hciv",[],true,0,false,"hciv"],["rod_cis",[],true,0,false,"rod_cis"],["jmeno",[],true,0,false,"jmeno"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum1",[],false,0,false,"datum1"],["hpoj",[],false,0,false,"hpoj"],["hukl",[],false,0,false,"hukl"],["zastupce",[],true,0,false,"zastupce"]],"Evidence laboratorních štítků","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "LABVYK" (
  "hciv" TEXT NOT NULL DEFAULT '',
  "vkod" TEXT NOT NULL DEFAULT '',
  "vpoc" INTEGER NOT NULL DEFAULT 0,
  "vbod" INTEGER NOT NULL DEFAULT 0,
  "pma" INTEGER NOT NULL DEFAULT 0,
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "varianta" TEXT NOT NULL DEFAULT '',
  "lokalita" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hciv" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["LABVYK",[["hciv","C",7,0,"Č.dokladu","",""],["vkod","C",5,0,"Kód","",""],["vpoc","N",1,0,"Počet","",""],["vbod","N",5,0,"Body","",""],["pma","N",8,2,"PMA","",""],["mfc","N",8,2,"Cena","",""],["varianta","C",1,0,"Varianta","",""],["lokalita","C",2,0,"Lokalizace","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["hciv",[],true,0,false,"hciv"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Evidence laboratorních štítků - výkony","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "LEKY" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "dop" TEXT NOT NULL DEFAULT '',
  "cesta" TEXT NOT NULL DEFAULT '',
  "forma" TEXT NOT NULL DEFAULT '',
  "baleni" TEXT NOT NULL DEFAULT '',
  "sila" TEXT NOT NULL DEFAULT '',
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "uhp" INTEGER NOT NULL DEFAULT 0,
  "zpvyd" TEXT NOT NULL DEFAULT '',
  "max" INTEGER NOT NULL DEFAULT 0,
  "max1" INTEGER NOT NULL DEFAULT 0,
  "upo" TEXT NOT NULL DEFAULT '',
  "lim" TEXT NOT NULL DEFAULT '',
  "zap" INTEGER NOT NULL DEFAULT 0,
  "zap1" INTEGER NOT NULL DEFAULT 0,
  "nezap" TEXT NOT NULL DEFAULT '',
  "leg" TEXT NOT NULL DEFAULT '',
  "platd" INTEGER NOT NULL DEFAULT 0,
  "ome" TEXT NOT NULL DEFAULT '',
  "ind" TEXT NOT NULL DEFAULT '',
  "max2" INTEGER NOT NULL DEFAULT 0,
  "upo2" TEXT NOT NULL DEFAULT '',
  "lim2" TEXT NOT NULL DEFAULT '',
  "zap2" INTEGER NOT NULL DEFAULT 0,
  "nezap2" TEXT NOT NULL DEFAULT '',
  "leg2" TEXT NOT NULL DEFAULT '',
  "platd2" INTEGER NOT NULL DEFAULT 0,
  "ome2" TEXT NOT NULL DEFAULT '',
  "ind2" TEXT NOT NULL DEFAULT '',
  "max3" INTEGER NOT NULL DEFAULT 0,
  "upo3" TEXT NOT NULL DEFAULT '',
  "lim3" TEXT NOT NULL DEFAULT '',
  "zap3" INTEGER NOT NULL DEFAULT 0,
  "nezap3" TEXT NOT NULL DEFAULT '',
  "leg3" TEXT NOT NULL DEFAULT '',
  "platd3" INTEGER NOT NULL DEFAULT 0,
  "ome3" TEXT NOT NULL DEFAULT '',
  "ind3" TEXT NOT NULL DEFAULT '',
  "atc" TEXT NOT NULL DEFAULT '',
  "atc3" TEXT NOT NULL DEFAULT '',
  "atc1" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_atc1" BLOB NOT NULL DEFAULT x'',
  "_key_atc3" BLOB NOT NULL DEFAULT x'',
  "_key_atc" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_dop" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["LEKY",[["kod","C",7,0,"Kod léku","",""],["naz","C",70,0,"Název léku","",""],["dop","C",75,0,"Doplněk názvu","",""],["cesta","C",15,0,"Cesta podání","",""],["forma","C",27,0,"Léková forma","",""],["baleni","C",22,0,"Balení","",""],["sila","C",24,0,"Síla","",""],["mfc","N",13,2,"Konečná cena","",""],["uhp","N",5,2,"Úhrada procent","",""],["zpvyd","C",1,0,"Způsob vydání LP","",""],["max","N",13,2,"Úhrada LP","",""],["max1","N",13,2,"","","(nepoužívá se)"],["upo","C",1,0,"Způsob úhrady","",""],["lim","C",2,0,"Limit","",""],["zap","N",13,2,"Započ.doplatek","",""],["zap1","N",13,2,"","","(nepoužívá se)"],["nezap","C",1,0,"Započ.do limitu","",""],["leg","C",1,0,"Právní základ","",""],["platd","D",0,0,"Dat.platnosti","",""],["ome","C",27,0,"Omezení","",""],["ind","C",1,0,"Ind.omezení","",""],["max2","N",13,2,"Úhrada LP 2","",""],["upo2","C",1,0,"Způsob úhrady 2","",""],["lim2","C",2,0,"Limit 2","",""],["zap2","N",13,2,"Započ.doplatek 2","",""],["nezap2","C",1,0,"Započ.do limitu 2","",""],["leg2","C",1,0,"Právní základ 2","",""],["platd2","D",0,0,"Dat.platnosti 2","",""],["ome2","C",40,0,"Omezení 2","",""],["ind2","C",1,0,"Ind.omezení 2","",""],["max3","N",13,2,"Úhrada LP 3","",""],["upo3","C",1,0,"Způsob úhrady 3","",""],["lim3","C",2,0,"Limit 3","",""],["zap3","N",13,2,"Započ.doplatek 3","",""],["nezap3","C",1,0,"Započ.do limitu 3","",""],["leg3","C",1,0,"Právní základ 3","",""],["platd3","D",0,0,"Dat.platnosti 3","",""],["ome3","C",40,0,"Omezení 3","",""],["ind3","C",1,0,"Ind.omezení 3","",""],["atc","C",7,0,"ATC","",""],["atc3","C",3,0,"ATC3","",""],["atc1","C",1,0,"ATC1","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["atc1",[],false,0,false,"atc1"],["atc3",[],false,0,false,"atc3"],["atc",[],false,0,false,"atc"],["naz",[],true,0,false,"naz"],["dop",[],true,0,false,"dop"]],"Léky hromadně vyráběné","vl_zurnal"] */
);
INSERT INTO LEKY VALUES('0000001','CIFENLUGA','440MG TBL 30','','','','440MG',84551,0,'',63413,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','A10BA02','A10','A',1,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4c',X'41',X'413130',X'41313042413032',X'575f5b5a64626d5c55',X'4f4f4b635c026c5662024e4b',1);
INSERT INTO LEKY VALUES('0000002','ZOLNORCIFEN','205MG TBL 30','','','','205MG',19150,0,'',14363,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','A10BA02','A10','A',2,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4d',X'41',X'413130',X'41313042413032',X'726562646568575f5b5a64',X'4d4b50635c026c5662024e4b',2);
INSERT INTO LEKY VALUES('0000003','BEDOGAGA','100MG TBL 30','','','','100MG',5142,0,'',3857,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','R06AE07','R06','R',3,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4e',X'52',X'523036',X'52303641453037',X'565a59655c555c55',X'4c4b4b635c026c5662024e4b',3);
INSERT INTO LEKY VALUES('0000004','MITEALCI','155MG TBL 30','','','','155MG',83193,0,'',62395,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','C09AA05','C09','C',4,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4f',X'43',X'433039',X'43303941413035',X'635f6c5a5562575f',X'4c5050635c026c5662024e4b',4);
INSERT INTO LEKY VALUES('0000005','DOZOLGAZOL','140MG TBL 30','','','','140MG',64470,0,'',48353,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','C09AA05','C09','C',5,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b50',X'43',X'433039',X'43303941413035',X'59657265625c55726562',X'4c4f4b635c026c5662024e4b',5);
INSERT INTO LEKY VALUES('0000006','DOPRAPRANOR','360MG TBL 30','','','','360MG',85121,0,'',63841,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','N02BE01','N02','N',6,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b51',X'4e',X'4e3032',X'4e303242453031',X'5965666855666855646568',X'4e514b635c026c5662024e4b',6);
INSERT INTO LEKY VALUES('0000007','CITEPRAZOL','10MG TBL 30','','','','10MG',44025,0,'',33019,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','R06AE07','R06','R',7,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b52',X'52',X'523036',X'52303641453037',X'575f6c5a666855726562',X'4c4b635c026c5662024e4b',7);
INSERT INTO LEKY VALUES('0000008','DOBEDOBE','25MG TBL 30','','','','25MG',13331,0,'',9998,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','J01CA04','J01','J',8,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b53',X'4a',X'4a3031',X'4a303143413034',X'5965565a5965565a',X'4d50635c026c5662024e4b',8);
INSERT INTO LEKY VALUES('0000009','FENNORALTE','295MG TBL 30','','','','295MG',71688,0,'',53766,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','M01AE01','M01','M',9,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b54',X'4d',X'4d3031',X'4d303141453031',X'5b5a6464656855626c5a',X'4d5450635c026c5662024e4b',9);
INSERT INTO LEKY VALUES('0000010','CIALGAPRA','105MG TBL 30','','','','105MG',49933,0,'',37450,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','N02BE01','N02','N',10,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4b',X'4e',X'4e3032',X'4e303242453031',X'575f55625c55666855',X'4c4b50635c026c5662024e4b',10);
INSERT INTO LEKY VALUES('0000011','ZOLLULULU','185MG TBL 30','','','','185MG',81424,0,'',61068,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','R06AE07','R06','R',11,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4c',X'52',X'523036',X'52303641453037',X'726562626d626d626d',X'4c5350635c026c5662024e4b',11);
INSERT INTO LEKY VALUES('0000012','NORNORTEBE','335MG TBL 30','','','','335MG',42510,0,'',31883,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','M01AE01','M01','M',12,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4d',X'4d',X'4d3031',X'4d303141453031',X'6465686465686c5a565a',X'4e4e50635c026c5662024e4b',12);
INSERT INTO LEKY VALUES('0000013','FENLUCIBE','20MG TBL 30','','','','20MG',75648,0,'',56736,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','M01AE01','M01','M',13,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4e',X'4d',X'4d3031',X'4d303141453031',X'5b5a64626d575f565a',X'4d4b635c026c5662024e4b',13);
INSERT INTO LEKY VALUES('0000014','PRAZOLMITE','480MG TBL 30','','','','480MG',30470,0,'',22853,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','A10BA02','A10','A',14,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4f',X'41',X'413130',X'41313042413032',X'666855726562635f6c5a',X'4f534b635c026c5662024e4b',14);
INSERT INTO LEKY VALUES('0000015','BEFENNORBE','175MG TBL 30','','','','175MG',45244,0,'',33933,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','J01CA04','J01','J',15,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c50',X'4a',X'4a3031',X'4a303143413034',X'565a5b5a64646568565a',X'4c5250635c026c5662024e4b',15);
INSERT INTO LEKY VALUES('0000016','DOPRAGACI','345MG TBL 30','','','','345MG',34386,0,'',25790,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','M01AE01','M01','M',16,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c51',X'4d',X'4d3031',X'4d303141453031',X'59656668555c55575f',X'4e4f50635c026c5662024e4b',16);
INSERT INTO LEKY VALUES('0000017','NORZOLCIGA','55MG TBL 30','','','','55MG',13490,0,'',10118,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','A10BA02','A10','A',17,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c52',X'41',X'413130',X'41313042413032',X'646568726562575f5c55',X'5050635c026c5662024e4b',17);
INSERT INTO LEKY VALUES('0000018','LUMIMINOR','485MG TBL 30','','','','485MG',65342,0,'',49007,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','M01AE01','M01','M',18,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c53',X'4d',X'4d3031',X'4d303141453031',X'626d635f635f646568',X'4f5350635c026c5662024e4b',18);
INSERT INTO LEKY VALUES('0000019','NORCITELU','240MG TBL 30','','','','240MG',89035,0,'',66776,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','R06AE07','R06','R',19,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c54',X'52',X'523036',X'52303641453037',X'646568575f6c5a626d',X'4d4f4b635c026c5662024e4b',19);
INSERT INTO LEKY VALUES('0000020','TEALMIPRA','115MG TBL 30','','','','115MG',58265,0,'',43699,0,'','',0,0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','',0,'','','A10BA02','A10','A',20,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'41',X'413130',X'41313042413032',X'6c5a5562635f666855',X'4c4c50635c026c5662024e4b',20);
CREATE TABLE IF NOT EXISTS "MAGISTR" (
  "nazev" TEXT NOT NULL DEFAULT '',
  "s11" TEXT NOT NULL DEFAULT '',
  "s12" TEXT NOT NULL DEFAULT '',
  "s13" TEXT NOT NULL DEFAULT '',
  "s14" TEXT NOT NULL DEFAULT '',
  "s15" TEXT NOT NULL DEFAULT '',
  "s16" TEXT NOT NULL DEFAULT '',
  "s17" TEXT NOT NULL DEFAULT '',
  "s18" TEXT NOT NULL DEFAULT '',
  "s19" TEXT NOT NULL DEFAULT '',
  "s20" TEXT NOT NULL DEFAULT '',
  "s21" TEXT NOT NULL DEFAULT '',
  "s22" TEXT NOT NULL DEFAULT '',
  "s23" TEXT NOT NULL DEFAULT '',
  "s24" TEXT NOT NULL DEFAULT '',
  "cesta" TEXT NOT NULL DEFAULT '',
  "forma" TEXT NOT NULL DEFAULT '',
  "slomnoz" INTEGER NOT NULL DEFAULT 0,
  "slonazev" TEXT NOT NULL DEFAULT '',
  "slojedn" TEXT NOT NULL DEFAULT '',
  "slosurov" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["MAGISTR",[["nazev","C",70,0,"Název","",""],["s11","C",43,0,"Postup 1","",""],["s12","C",43,0,"Postup 2","",""],["s13","C",43,0,"Postup 3","",""],["s14","C",43,0,"Postup 4","",""],["s15","C",43,0,"Postup 5","",""],["s16","C",43,0,"Postup 6","",""],["s17","C",43,0,"Postup 7","",""],["s18","C",43,0,"","",""],["s19","C",43,0,"","",""],["s20","C",43,0,"","",""],["s21","C",43,0,"","",""],["s22","C",43,0,"","",""],["s23","C",43,0,"","",""],["s24","C",43,0,"","",""],["cesta","C",15,0,"Cesta podání","",""],["forma","C",27,0,"Léková forma","",""],["slomnoz","N",10,2,"Složka množství","",""],["slonazev","C",70,0,"Složka název","",""],["slojedn","C",2,0,"Složka jednotka","",""],["slosurov","C",7,0,"Složka surovina","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["nazev",[],true,0,false,"nazev"]],"Magistraliter","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "MAT1" (
  "material" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "jkpov" TEXT NOT NULL DEFAULT '',
  "mer_jed" TEXT NOT NULL DEFAULT '',
  "cena" INTEGER NOT NULL DEFAULT 0,
  "pocet_pl" INTEGER NOT NULL DEFAULT 0,
  "pocet_sk" INTEGER NOT NULL DEFAULT 0,
  "poznamka" TEXT NOT NULL DEFAULT '',
  "zavedeni" INTEGER NOT NULL DEFAULT 0,
  "posl_pri" INTEGER NOT NULL DEFAULT 0,
  "posl_vyd" INTEGER NOT NULL DEFAULT 0,
  "icodod" TEXT NOT NULL DEFAULT '',
  "prod_s" INTEGER NOT NULL DEFAULT 0,
  "prod_bez" INTEGER NOT NULL DEFAULT 0,
  "nazdod" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_material" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["MAT1",[["material","C",5,0,"MATERIAL","",""],["nazev","C",30,0,"NAZEV","",""],["jkpov","C",12,0,"JKPOV","",""],["mer_jed","C",6,0,"MER_JED","",""],["cena","N",10,2,"CENA","",""],["pocet_pl","N",10,3,"POCET_PL","",""],["pocet_sk","N",10,3,"POCET_SK","",""],["poznamka","C",40,0,"POZNAMKA","",""],["zavedeni","D",0,0,"ZAVEDENI","",""],["posl_pri","D",0,0,"POSL_PRI","",""],["posl_vyd","D",0,0,"POSL_VYD","",""],["icodod","C",8,0,"ICODOD","",""],["prod_s","N",10,2,"PROD_S","",""],["prod_bez","N",10,2,"PROD_BEZ","",""],["nazdod","C",40,0,"NAZDOD","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["material",[],true,0,false,"material"],["nazev",[],true,0,false,"nazev"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Skladová evidence","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "MAT2" (
  "datum" INTEGER NOT NULL DEFAULT 0,
  "druh" TEXT NOT NULL DEFAULT '',
  "doklad" TEXT NOT NULL DEFAULT '',
  "material" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "mer_jed" TEXT NOT NULL DEFAULT '',
  "icodod" TEXT NOT NULL DEFAULT '',
  "nazdod" TEXT NOT NULL DEFAULT '',
  "cena" INTEGER NOT NULL DEFAULT 0,
  "pocet" INTEGER NOT NULL DEFAULT 0,
  "kcs" INTEGER NOT NULL DEFAULT 0,
  "faktura" TEXT NOT NULL DEFAULT '',
  "denik" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_doklad" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["MAT2",[["datum","D",0,0,"DATUM","",""],["druh","C",2,0,"DRUH","",""],["doklad","C",5,0,"DOKLAD","",""],["material","C",5,0,"MATERIAL","",""],["nazev","C",30,0,"NAZEV","",""],["mer_jed","C",6,0,"MER_JED","",""],["icodod","C",8,0,"ICODOD","",""],["nazdod","C",40,0,"NAZDOD","",""],["cena","N",10,2,"CENA","",""],["pocet","N",10,3,"POCET","",""],["kcs","N",10,2,"KCS","",""],["faktura","C",10,0,"FAKTURA","",""],["denik","N",5,0,"DENIK","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["doklad",[],true,0,false,"doklad"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Příjemky do skladu","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "MAT3" (
  "datum" INTEGER NOT NULL DEFAULT 0,
  "druh" TEXT NOT NULL DEFAULT '',
  "doklad" TEXT NOT NULL DEFAULT '',
  "material" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "mer_jed" TEXT NOT NULL DEFAULT '',
  "icoodb" TEXT NOT NULL DEFAULT '',
  "nazodb" TEXT NOT NULL DEFAULT '',
  "cena" INTEGER NOT NULL DEFAULT 0,
  "pocet" INTEGER NOT NULL DEFAULT 0,
  "kcs" INTEGER NOT NULL DEFAULT 0,
  "faktura" TEXT NOT NULL DEFAULT '',
  "denik" INTEGER NOT NULL DEFAULT 0,
  "zakazka" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_doklad" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["MAT3",[["datum","D",0,0,"DATUM","",""],["druh","C",2,0,"DRUH","",""],["doklad","C",5,0,"DOKLAD","",""],["material","C",5,0,"MATERIAL","",""],["nazev","C",30,0,"NAZEV","",""],["mer_jed","C",6,0,"MER_JED","",""],["icoodb","C",8,0,"ICOODB","",""],["nazodb","C",40,0,"NAZODB","",""],["cena","N",10,2,"CENA","",""],["pocet","N",10,3,"POCET","",""],["kcs","N",10,2,"KCS","",""],["faktura","C",8,0,"FAKTURA","",""],["denik","N",5,0,"DENIK","",""],["zakazka","C",8,0,"ZAKAZKA","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["doklad",[],true,0,false,"doklad"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Výdejky ze skladu","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "OCKOVANI" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "objednan" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "typ" TEXT NOT NULL DEFAULT '',
  "ocklatka" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "mnoz" INTEGER NOT NULL DEFAULT 0,
  "mj" TEXT NOT NULL DEFAULT '',
  "nemockod" TEXT NOT NULL DEFAULT '',
  "nemoczkr" TEXT NOT NULL DEFAULT '',
  "pordav" TEXT NOT NULL DEFAULT '',
  "pristiod" INTEGER NOT NULL DEFAULT 0,
  "pristido" INTEGER NOT NULL DEFAULT 0,
  "uhrada" TEXT NOT NULL DEFAULT '',
  "datexp" INTEGER NOT NULL DEFAULT 0,
  "sarze" TEXT NOT NULL DEFAULT '',
  "cesta" TEXT NOT NULL DEFAULT '',
  "misto" TEXT NOT NULL DEFAULT '',
  "strana" TEXT NOT NULL DEFAULT '',
  "kvadr" TEXT NOT NULL DEFAULT '',
  "puvod" TEXT NOT NULL DEFAULT '',
  "schema" TEXT NOT NULL DEFAULT '',
  "pozn" TEXT NOT NULL DEFAULT '',
  "typvakc" TEXT NOT NULL DEFAULT '',
  "aplcesta" TEXT NOT NULL DEFAULT '',
  "aplmisto" TEXT NOT NULL DEFAULT '',
  "cisdavky" TEXT NOT NULL DEFAULT '',
  "ecuzo" INTEGER NOT NULL DEFAULT 0,
  "euzis" INTEGER NOT NULL DEFAULT 0,
  "dat_uzis" INTEGER NOT NULL DEFAULT 0,
  "id_uzis" INTEGER NOT NULL DEFAULT 0,
  "dat_odesl" INTEGER NOT NULL DEFAULT 0,
  "id_dokl" TEXT NOT NULL DEFAULT '',
  "id_prip" TEXT NOT NULL DEFAULT '',
  "dat_prip" INTEGER NOT NULL DEFAULT 0,
  "id_zazn" TEXT NOT NULL DEFAULT '',
  "dat_zazn" INTEGER NOT NULL DEFAULT 0,
  "kod" TEXT NOT NULL DEFAULT '',
  "cvs" TEXT NOT NULL DEFAULT '',
  "odecet" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_objednan" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_nemockod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_ocklatka" BLOB NOT NULL DEFAULT x'',
  "_key_nemoczkr" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["OCKOVANI",[["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["jmeno","C",30,0,"Jméno","",""],["objednan","C",7,0,"Dat.objednání","",""],["datum","D",0,0,"Dat.aplikace","",""],["typ","C",1,0,"Typ záznamu","",""],["ocklatka","C",7,0,"Očk.látka","",""],["nazev","C",70,0,"Název","",""],["mnoz","N",7,2,"Množství","",""],["mj","C",5,0,"Měrná jednotka","",""],["nemockod","C",5,0,"Onemocnění","",""],["nemoczkr","C",30,0,"Zkratka","",""],["pordav","C",2,0,"Pořadí dávky","",""],["pristiod","D",0,0,"Příští od","",""],["pristido","D",0,0,"Příští do","",""],["uhrada","C",10,0,"Úhrada","",""],["datexp","D",0,0,"Expirace","",""],["sarze","C",50,0,"Šarže","",""],["cesta","C",15,0,"Cesta podání","",""],["misto","C",1,0,"","",""],["strana","C",1,0,"","",""],["kvadr","C",1,0,"","",""],["puvod","C",15,0,"Původ","",""],["schema","C",20,0,"Očk.schéma","",""],["pozn","C",60,0,"Poznámka","",""],["typvakc","C",10,0,"Typ vakcinace","",""],["aplcesta","C",10,0,"Aplikační cesta","",""],["aplmisto","C",10,0,"Místo aplikace","",""],["cisdavky","C",36,0,"","",""],["ecuzo","L",0,0,"Odesláno CÚZO","",""],["euzis","L",0,0,"Odesláno ÚZIS","",""],["dat_uzis","T",0,0,"Dat.odeslání","",""],["id_uzis","I",0,0,"ID dávky","",""],["dat_odesl","T",0,0,"Dat.odeslání","",""],["id_dokl","C",10,0,"ID dokladu","",""],["id_prip","C",36,0,"","",""],["dat_prip","T",0,0,"","",""],["id_zazn","C",36,0,"","",""],["dat_zazn","T",0,0,"","",""],["kod","C",10,0,"","",""],["cvs","C",10,0,"","",""],["odecet","N",3,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum",[],false,0,false,"datum"],["objednan",[],false,0,false,"objednan"],["jmeno",[],true,0,false,"jmeno"],["nemockod",[],false,0,false,"nemockod"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"],["ocklatka",[],false,0,false,"ocklatka"],["nemoczkr",[],false,0,false,"nemoczkr"]],"Evidence očkování","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "ODBORN" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "ph1" INTEGER NOT NULL DEFAULT 0,
  "ph2" INTEGER NOT NULL DEFAULT 0,
  "ph3" INTEGER NOT NULL DEFAULT 0,
  "ph4" INTEGER NOT NULL DEFAULT 0,
  "ph5" INTEGER NOT NULL DEFAULT 0,
  "pa1" INTEGER NOT NULL DEFAULT 0,
  "pa2" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["ODBORN",[["kod","C",3,0,"Kód odbornosti","",""],["naz","C",60,0,"Název","",""],["ph1","N",8,2,"PH1","",""],["ph2","N",8,2,"PH2","",""],["ph3","N",8,2,"PH3","",""],["ph4","N",8,2,"PH4","",""],["ph5","N",8,2,"PH5","",""],["pa1","N",8,2,"PA1","",""],["pa2","N",8,2,"PA2","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[],true,0,false,"naz"]],"Lékařské odbornosti","vl_zurnal"] */
);
INSERT INTO ODBORN VALUES('001','Všeobecné praktické lékařství',0,0,0,0,0,0,0,1,0,'Vzor','',20250301000000,0,0,X'4b4b4c',X'6e6b5a65565a57645a02666855616c5f57615a02625a6155696a6c6e5f010202020202020202030202020202020202020302020302020202020203',1);
INSERT INTO ODBORN VALUES('002','Praktické lékařství pro děti a dorost',0,0,0,0,0,0,0,2,0,'Vzor','',20250301000000,0,0,X'4b4b4d',X'666855616c5f57615a02625a6155696a6c6e5f0266686502595a6c5f025502596568656a6c010202020202020202030202030202020202020302020202020204',2);
INSERT INTO ODBORN VALUES('014','Klinická stomatologie',0,0,0,0,0,0,0,3,0,'Vzor','',20250301000000,0,0,X'4b4c4f',X'61625f645f576155026a6c6563556c6562655c5f5a010202020202020203',3);
CREATE TABLE IF NOT EXISTS "PARODONT" (
  "v11" TEXT NOT NULL DEFAULT '',
  "v12" TEXT NOT NULL DEFAULT '',
  "v13" TEXT NOT NULL DEFAULT '',
  "v14" TEXT NOT NULL DEFAULT '',
  "v15" TEXT NOT NULL DEFAULT '',
  "v16" TEXT NOT NULL DEFAULT '',
  "v17" TEXT NOT NULL DEFAULT '',
  "v18" TEXT NOT NULL DEFAULT '',
  "v21" TEXT NOT NULL DEFAULT '',
  "v22" TEXT NOT NULL DEFAULT '',
  "v23" TEXT NOT NULL DEFAULT '',
  "v24" TEXT NOT NULL DEFAULT '',
  "v25" TEXT NOT NULL DEFAULT '',
  "v26" TEXT NOT NULL DEFAULT '',
  "v27" TEXT NOT NULL DEFAULT '',
  "v28" TEXT NOT NULL DEFAULT '',
  "v31" TEXT NOT NULL DEFAULT '',
  "v32" TEXT NOT NULL DEFAULT '',
  "v33" TEXT NOT NULL DEFAULT '',
  "v34" TEXT NOT NULL DEFAULT '',
  "v35" TEXT NOT NULL DEFAULT '',
  "v36" TEXT NOT NULL DEFAULT '',
  "v37" TEXT NOT NULL DEFAULT '',
  "v38" TEXT NOT NULL DEFAULT '',
  "v41" TEXT NOT NULL DEFAULT '',
  "v42" TEXT NOT NULL DEFAULT '',
  "v43" TEXT NOT NULL DEFAULT '',
  "v44" TEXT NOT NULL DEFAULT '',
  "v45" TEXT NOT NULL DEFAULT '',
  "v46" TEXT NOT NULL DEFAULT '',
  "v47" TEXT NOT NULL DEFAULT '',
  "v48" TEXT NOT NULL DEFAULT '',
  "a11" TEXT NOT NULL DEFAULT '',
  "a12" TEXT NOT NULL DEFAULT '',
  "a13" TEXT NOT NULL DEFAULT '',
  "a14" TEXT NOT NULL DEFAULT '',
  "a15" TEXT NOT NULL DEFAULT '',
  "a16" TEXT NOT NULL DEFAULT '',
  "a17" TEXT NOT NULL DEFAULT '',
  "a18" TEXT NOT NULL DEFAULT '',
  "a21" TEXT NOT NULL DEFAULT '',
  "a22" TEXT NOT NULL DEFAULT '',
  "a23" TEXT NOT NULL DEFAULT '',
  "a24" TEXT NOT NULL DEFAULT '',
  "a25" TEXT NOT NULL DEFAULT '',
  "a26" TEXT NOT NULL DEFAULT '',
  "a27" TEXT NOT NULL DEFAULT '',
  "a28" TEXT NOT NULL DEFAULT '',
  "a31" TEXT NOT NULL DEFAULT '',
  "a32" TEXT NOT NULL DEFAULT '',
  "a33" TEXT NOT NULL DEFAULT '',
  "a34" TEXT NOT NULL DEFAULT '',
  "a35" TEXT NOT NULL DEFAULT '',
  "a36" TEXT NOT NULL DEFAULT '',
  "a37" TEXT NOT NULL DEFAULT '',
  "a38" TEXT NOT NULL DEFAULT '',
  "a41" TEXT NOT NULL DEFAULT '',
  "a42" TEXT NOT NULL DEFAULT '',
  "a43" TEXT NOT NULL DEFAULT '',
  "a44" TEXT NOT NULL DEFAULT '',
  "a45" TEXT NOT NULL DEFAULT '',
  "a46" TEXT NOT NULL DEFAULT '',
  "a47" TEXT NOT NULL DEFAULT '',
  "a48" TEXT NOT NULL DEFAULT '',
  "c11" TEXT NOT NULL DEFAULT '',
  "c12" TEXT NOT NULL DEFAULT '',
  "c13" TEXT NOT NULL DEFAULT '',
  "c14" TEXT NOT NULL DEFAULT '',
  "c15" TEXT NOT NULL DEFAULT '',
  "c16" TEXT NOT NULL DEFAULT '',
  "c17" TEXT NOT NULL DEFAULT '',
  "c18" TEXT NOT NULL DEFAULT '',
  "c21" TEXT NOT NULL DEFAULT '',
  "c22" TEXT NOT NULL DEFAULT '',
  "c23" TEXT NOT NULL DEFAULT '',
  "c24" TEXT NOT NULL DEFAULT '',
  "c25" TEXT NOT NULL DEFAULT '',
  "c26" TEXT NOT NULL DEFAULT '',
  "c27" TEXT NOT NULL DEFAULT '',
  "c28" TEXT NOT NULL DEFAULT '',
  "c31" TEXT NOT NULL DEFAULT '',
  "c32" TEXT NOT NULL DEFAULT '',
  "c33" TEXT NOT NULL DEFAULT '',
  "c34" TEXT NOT NULL DEFAULT '',
  "c35" TEXT NOT NULL DEFAULT '',
  "c36" TEXT NOT NULL DEFAULT '',
  "c37" TEXT NOT NULL DEFAULT '',
  "c38" TEXT NOT NULL DEFAULT '',
  "c41" TEXT NOT NULL DEFAULT '',
  "c42" TEXT NOT NULL DEFAULT '',
  "c43" TEXT NOT NULL DEFAULT '',
  "c44" TEXT NOT NULL DEFAULT '',
  "c45" TEXT NOT NULL DEFAULT '',
  "c46" TEXT NOT NULL DEFAULT '',
  "c47" TEXT NOT NULL DEFAULT '',
  "c48" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "pozn1" TEXT NOT NULL DEFAULT '',
  "pozn2" TEXT NOT NULL DEFAULT '',
  "cpitn" TEXT NOT NULL DEFAULT '',
  "zamek" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["PARODONT",[["v11","C",1,0,"","",""],["v12","C",1,0,"","",""],["v13","C",1,0,"","",""],["v14","C",1,0,"","",""],["v15","C",1,0,"","",""],["v16","C",1,0,"","",""],["v17","C",1,0,"","",""],["v18","C",1,0,"","",""],["v21","C",1,0,"","",""],["v22","C",1,0,"","",""],["v23","C",1,0,"","",""],["v24","C",1,0,"","",""],["v25","C",1,0,"","",""],["v26","C",1,0,"","",""],["v27","C",1,0,"","",""],["v28","C",1,0,"","",""],["v31","C",1,0,"","",""],["v32","C",1,0,"","",""],["v33","C",1,0,"","",""],["v34","C",1,0,"","",""],["v35","C",1,0,"","",""],["v36","C",1,0,"","",""],["v37","C",1,0,"","",""],["v38","C",1,0,"","",""],["v41","C",1,0,"","",""],["v42","C",1,0,"","",""],["v43","C",1,0,"","",""],["v44","C",1,0,"","",""],["v45","C",1,0,"","",""],["v46","C",1,0,"","",""],["v47","C",1,0,"","",""],["v48","C",1,0,"","",""],["a11","C",1,0,"","",""],["a12","C",1,0,"","",""],["a13","C",1,0,"","",""],["a14","C",1,0,"","",""],["a15","C",1,0,"","",""],["a16","C",1,0,"","",""],["a17","C",1,0,"","",""],["a18","C",1,0,"","",""],["a21","C",1,0,"","",""],["a22","C",1,0,"","",""],["a23","C",1,0,"","",""],["a24","C",1,0,"","",""],["a25","C",1,0,"","",""],["a26","C",1,0,"","",""],["a27","C",1,0,"","",""],["a28","C",1,0,"","",""],["a31","C",1,0,"","",""],["a32","C",1,0,"","",""],["a33","C",1,0,"","",""],["a34","C",1,0,"","",""],["a35","C",1,0,"","",""],["a36","C",1,0,"","",""],["a37","C",1,0,"","",""],["a38","C",1,0,"","",""],["a41","C",1,0,"","",""],["a42","C",1,0,"","",""],["a43","C",1,0,"","",""],["a44","C",1,0,"","",""],["a45","C",1,0,"","",""],["a46","C",1,0,"","",""],["a47","C",1,0,"","",""],["a48","C",1,0,"","",""],["c11","C",3,0,"","",""],["c12","C",3,0,"","",""],["c13","C",3,0,"","",""],["c14","C",3,0,"","",""],["c15","C",3,0,"","",""],["c16","C",3,0,"","",""],["c17","C",3,0,"","",""],["c18","C",3,0,"","",""],["c21","C",3,0,"","",""],["c22","C",3,0,"","",""],["c23","C",3,0,"","",""],["c24","C",3,0,"","",""],["c25","C",3,0,"","",""],["c26","C",3,0,"","",""],["c27","C",3,0,"","",""],["c28","C",3,0,"","",""],["c31","C",3,0,"","",""],["c32","C",3,0,"","",""],["c33","C",3,0,"","",""],["c34","C",3,0,"","",""],["c35","C",3,0,"","",""],["c36","C",3,0,"","",""],["c37","C",3,0,"","",""],["c38","C",3,0,"","",""],["c41","C",3,0,"","",""],["c42","C",3,0,"","",""],["c43","C",3,0,"","",""],["c44","C",3,0,"","",""],["c45","C",3,0,"","",""],["c46","C",3,0,"","",""],["c47","C",3,0,"","",""],["c48","C",3,0,"","",""],["datum","D",0,0,"Dat.posl.návštěvy","",""],["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["pozn1","C",60,0,"Poznámka 1","",""],["pozn2","C",60,0,"Poznámka 2","",""],["cpitn","C",3,0,"CPITN","",""],["zamek","C",1,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Parodontologická karta","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "PLATBY" (
  "cislo" TEXT NOT NULL DEFAULT '',
  "datum1" INTEGER NOT NULL DEFAULT 0,
  "hrod" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "cena1" INTEGER NOT NULL DEFAULT 0,
  "zp_platby" TEXT NOT NULL DEFAULT '',
  "datum2" INTEGER NOT NULL DEFAULT 0,
  "cena2" INTEGER NOT NULL DEFAULT 0,
  "vyfakt" INTEGER NOT NULL DEFAULT 0,
  "text" TEXT NOT NULL DEFAULT '',
  "ukonceno" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hrod" BLOB NOT NULL DEFAULT x'',
  "_key_zp_platby" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_cislo" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["PLATBY",[["cislo","C",7,0,"Č.dokladu","",""],["datum1","D",0,0,"Dat.vystavení","",""],["hrod","C",13,0,"Rod.číslo","99-99-99/9999",""],["jmeno","C",30,0,"Jméno","",""],["cena1","N",8,2,"Částka Kč","",""],["zp_platby","C",1,0,"Zp.úhrady","",""],["datum2","D",0,0,"Dat.posl.platby","",""],["cena2","N",8,2,"Zaplaceno Kč","",""],["vyfakt","L",0,0,"Vyfakturováno","",""],["text","M",0,0,"Text","",""],["ukonceno","L",0,0,"Ukončeno","",""],["lekar","C",30,0,"Lékař","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["hrod",[],true,0,false,"hrod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum2",[],false,0,false,"datum2"],["cena2",[],false,0,false,"cena2"],["zp_platby",[],false,0,false,"zp_platby"],["cena1",[],false,0,false,"cena1"],["datum1",[],false,0,false,"datum1"],["jmeno",[],true,0,false,"jmeno"],["cislo",[],true,0,false,"cislo"],["ukonceno",[],false,0,false,"ukonceno"]],"Evidence placených ošetření","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "PLATBYR" (
  "cislo" TEXT NOT NULL DEFAULT '',
  "vdat" INTEGER NOT NULL DEFAULT 0,
  "vkod" TEXT NOT NULL DEFAULT '',
  "vpoc" INTEGER NOT NULL DEFAULT 0,
  "vcena" INTEGER NOT NULL DEFAULT 0,
  "varianta" TEXT NOT NULL DEFAULT '',
  "vpopis" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_vkod" BLOB NOT NULL DEFAULT x'',
  "_key_cislo" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["PLATBYR",[["cislo","C",7,0,"Č.listu","",""],["vdat","D",0,0,"Datum","",""],["vkod","C",5,0,"Kód","",""],["vpoc","N",5,2,"Počet","",""],["vcena","N",8,2,"Cena","",""],["varianta","C",1,0,"Varianta","",""],["vpopis","C",60,0,"Popis","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["vkod",[],false,0,false,"vkod"],["cislo",[],true,0,false,"cislo"]],"Evidence placených ošetření - výkony","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "FAKTURY" (
  "doklad" TEXT NOT NULL DEFAULT '',
  "mes" TEXT NOT NULL DEFAULT '',
  "rok" TEXT NOT NULL DEFAULT '',
  "kcs" INTEGER NOT NULL DEFAULT 0,
  "vystavena" INTEGER NOT NULL DEFAULT 0,
  "splatnost" INTEGER NOT NULL DEFAULT 0,
  "zaplkcs" INTEGER NOT NULL DEFAULT 0,
  "zaplaceno" INTEGER NOT NULL DEFAULT 0,
  "icoodb" TEXT NOT NULL DEFAULT '',
  "lekar" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_doklad" BLOB NOT NULL DEFAULT x'',
  "_key_icoodb" BLOB NOT NULL DEFAULT x'',
  "_key_rok" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["FAKTURY",[["doklad","C",10,0,"Č.faktury","",""],["mes","C",2,0,"Měsíc","",""],["rok","C",4,0,"Rok","",""],["kcs","N",10,2,"Částka Kč","",""],["vystavena","D",0,0,"Dat.vystavení","",""],["splatnost","D",0,0,"Dat.splatnosti","",""],["zaplkcs","N",10,2,"Zaplaceno Kč","",""],["zaplaceno","D",0,0,"Dat.zaplacení","",""],["icoodb","C",3,0,"Pojišťovna","",""],["lekar","C",30,0,"Lékař","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["doklad",[],true,0,false,"doklad"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["icoodb",[],false,0,false,"icoodb"],["zaplaceno",[],false,0,false,"zaplaceno"],["zaplkcs",[],false,0,false,"zaplkcs"],["kcs",[],false,0,false,"kcs"],["vystavena",[],false,0,false,"vystavena"],["rok",[["rok",0,0,0,"",""],["mes",0,0,0,"",""]],false,0,false,"rok + mes"]],"Evidence vystavených faktur","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "POJISTOV" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "bod" INTEGER NOT NULL DEFAULT 0,
  "icozar" TEXT NOT NULL DEFAULT '',
  "pocet" INTEGER NOT NULL DEFAULT 0,
  "jmeno" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "adr1" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "adr2" TEXT NOT NULL DEFAULT '',
  "telefon" TEXT NOT NULL DEFAULT '',
  "dobasplat" INTEGER NOT NULL DEFAULT 0,
  "pojodb1" TEXT NOT NULL DEFAULT '',
  "icozar2" TEXT NOT NULL DEFAULT '',
  "pojodb2" TEXT NOT NULL DEFAULT '',
  "doppausal" INTEGER NOT NULL DEFAULT 0,
  "iczjeicp" INTEGER NOT NULL DEFAULT 0,
  "recept" TEXT NOT NULL DEFAULT '',
  "recdoform" INTEGER NOT NULL DEFAULT 0,
  "sazbakm" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["POJISTOV",[["kod","C",3,0,"Kód pojišťovny","",""],["naz","C",50,0,"Název pojišťovny","",""],["bod","N",4,2,"Sazba za bod","",""],["icozar","C",8,0,"","",""],["pocet","N",1,0,"","",""],["jmeno","C",30,0,"Adresa - jméno","",""],["nazev","C",30,0,"Adresa - název","",""],["adr1","C",30,0,"Adresa - ulice","",""],["psc","C",11,0,"PSČ","",""],["adr2","C",30,0,"Adresa - místo","",""],["telefon","C",20,0,"Telefon","",""],["dobasplat","N",2,0,"","",""],["pojodb1","C",3,0,"","",""],["icozar2","C",8,0,"","",""],["pojodb2","C",3,0,"","",""],["doppausal","L",0,0,"","",""],["iczjeicp","L",0,0,"","",""],["recept","C",1,0,"Recept","",""],["recdoform","L",0,0,"","",""],["sazbakm","N",7,2,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Číselník pojišťoven","vl_zurnal"] */
);
INSERT INTO POJISTOV VALUES('111','Všeobecná zdravotní pojišťovna',110,'',0,'','','','','','',0,'','','',0,0,'',0,0,1,0,'Vzor','',20250301000000,0,0,X'4c4c4c',1);
INSERT INTO POJISTOV VALUES('201','Vojenská zdravotní pojišťovna',110,'',0,'','','','','','',0,'','','',0,0,'',0,0,2,0,'Vzor','',20250301000000,0,0,X'4d4b4c',2);
INSERT INTO POJISTOV VALUES('205','Česká průmyslová zdravotní pojišťovna',110,'',0,'','','','','','',0,'','','',0,0,'',0,0,3,0,'Vzor','',20250301000000,0,0,X'4d4b50',3);
INSERT INTO POJISTOV VALUES('207','Oborová zdravotní pojišťovna',110,'',0,'','','','','','',0,'','','',0,0,'',0,0,4,0,'Vzor','',20250301000000,0,0,X'4d4b52',4);
INSERT INTO POJISTOV VALUES('211','Zdravotní pojišťovna ministerstva vnitra',110,'',0,'','','','','','',0,'','','',0,0,'',0,0,5,0,'Vzor','',20250301000000,0,0,X'4d4c4c',5);
CREATE TABLE IF NOT EXISTS "PORADNIK" (
  "jmeno" TEXT NOT NULL DEFAULT '',
  "adresa" TEXT NOT NULL DEFAULT '',
  "text" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "datum2" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_text" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["PORADNIK",[["jmeno","C",30,0,"Jméno","",""],["adresa","C",30,0,"Adresa","",""],["text","C",30,0,"Text","",""],["datum","D",0,0,"Zadáno","",""],["datum2","D",0,0,"Hotovo","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum2",[],false,0,false,"datum2"],["datum",[],false,0,false,"datum"],["text",[],true,0,false,"text"],["jmeno",[],true,0,false,"jmeno"]],"Pořadník protetických prací","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "RECEPTY" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "ltyp" TEXT NOT NULL DEFAULT '',
  "platdo" INTEGER NOT NULL DEFAULT 0,
  "kod" TEXT NOT NULL DEFAULT '',
  "rad1" TEXT NOT NULL DEFAULT '',
  "doplnek" TEXT NOT NULL DEFAULT '',
  "exporig" INTEGER NOT NULL DEFAULT 0,
  "rad3" TEXT NOT NULL DEFAULT '',
  "kod2" TEXT NOT NULL DEFAULT '',
  "rad21" TEXT NOT NULL DEFAULT '',
  "doplnek2" TEXT NOT NULL DEFAULT '',
  "exporig2" INTEGER NOT NULL DEFAULT 0,
  "rad23" TEXT NOT NULL DEFAULT '',
  "uhrada" TEXT NOT NULL DEFAULT '',
  "uhrada2" TEXT NOT NULL DEFAULT '',
  "zadanzp" TEXT NOT NULL DEFAULT '',
  "zadanzp2" TEXT NOT NULL DEFAULT '',
  "max" INTEGER NOT NULL DEFAULT 0,
  "max2" INTEGER NOT NULL DEFAULT 0,
  "cena" INTEGER NOT NULL DEFAULT 0,
  "cena2" INTEGER NOT NULL DEFAULT 0,
  "familie" TEXT NOT NULL DEFAULT '',
  "akutni" TEXT NOT NULL DEFAULT '',
  "opak" INTEGER NOT NULL DEFAULT 0,
  "modrpruh" INTEGER NOT NULL DEFAULT 0,
  "zu_dia1" TEXT NOT NULL DEFAULT '',
  "zu_dia2" TEXT NOT NULL DEFAULT '',
  "zvys1" TEXT NOT NULL DEFAULT '',
  "zvys2" TEXT NOT NULL DEFAULT '',
  "nemen1" INTEGER NOT NULL DEFAULT 0,
  "nemen2" INTEGER NOT NULL DEFAULT 0,
  "pozn1" TEXT NOT NULL DEFAULT '',
  "pozn2" TEXT NOT NULL DEFAULT '',
  "pozn3" TEXT NOT NULL DEFAULT '',
  "doporpri" TEXT NOT NULL DEFAULT '',
  "doporjm" TEXT NOT NULL DEFAULT '',
  "doporodb" TEXT NOT NULL DEFAULT '',
  "doporicz" TEXT NOT NULL DEFAULT '',
  "doporpzs" TEXT NOT NULL DEFAULT '',
  "doportel" TEXT NOT NULL DEFAULT '',
  "doporicp" TEXT NOT NULL DEFAULT '',
  "doporic" TEXT NOT NULL DEFAULT '',
  "dopordic" TEXT NOT NULL DEFAULT '',
  "erecept" INTEGER NOT NULL DEFAULT 0,
  "dat_odesl" INTEGER NOT NULL DEFAULT 0,
  "id_zpravy" TEXT NOT NULL DEFAULT '',
  "dat_prij" INTEGER NOT NULL DEFAULT 0,
  "carkod" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_rad21" BLOB NOT NULL DEFAULT x'',
  "_key_rad1" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["RECEPTY",[["rod_cis","C",13,0,"Rod.číslo","99-99-99/9999",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["ltyp","C",1,0,"Skupina","",""],["platdo","D",0,0,"Platnost do","",""],["kod","C",7,0,"Kód léku","",""],["rad1","C",70,0,"Název léku","",""],["doplnek","C",75,0,"Doplněk","",""],["exporig","N",1,0,"Exp.orig.","",""],["rad3","C",20,0,"D.S.","",""],["kod2","C",7,0,"Kód 2","",""],["rad21","C",70,0,"Název 2","",""],["doplnek2","C",75,0,"Doplněk 2","",""],["exporig2","N",1,0,"Exp.orig.2","",""],["rad23","C",20,0,"D.S.2","",""],["uhrada","C",1,0,"Úhrada","",""],["uhrada2","C",1,0,"Úhrada 2","",""],["zadanzp","C",7,0,"Žádanka ZP","",""],["zadanzp2","C",7,0,"Žádanka ZP 2","",""],["max","N",6,1,"","",""],["max2","N",6,1,"","",""],["cena","N",6,1,"","",""],["cena2","N",6,1,"","",""],["familie","C",1,0,"Familie","",""],["akutni","C",1,0,"Akutní","",""],["opak","I",0,0,"Poč.výdejů","",""],["modrpruh","L",0,0,"Modrý pruh","",""],["zu_dia1","C",5,0,"Diagnóza","",""],["zu_dia2","C",5,0,"Diagnóza 2","",""],["zvys1","C",1,0,"Zvýš.úhrada","",""],["zvys2","C",1,0,"Zvýš.úhrada 2","",""],["nemen1","L",0,0,"Nezaměňovat","",""],["nemen2","L",0,0,"Nezaměňovat 2","",""],["pozn1","C",50,0,"Poznámka 1","",""],["pozn2","C",50,0,"Poznámka 2","",""],["pozn3","C",50,0,"Poznámka 3","",""],["doporpri","C",35,0,"Dopor.příjmení","",""],["doporjm","C",24,0,"Dopor.jména","",""],["doporodb","C",3,0,"Dopor.odbornost","",""],["doporicz","C",8,0,"Dopor.IČZ","",""],["doporpzs","C",200,0,"Dopor.PZS","",""],["doportel","C",20,0,"Dopor.telefon","",""],["doporicp","C",8,0,"Dopor.IČP","",""],["doporic","C",10,0,"Dopor.IČ","",""],["dopordic","C",12,0,"Dopor.DIČ","",""],["erecept","L",0,0,"Odesláno CÚ SUKL","",""],["dat_odesl","T",0,0,"Dat.odeslání","",""],["id_zpravy","C",36,0,"ID zprávy","",""],["dat_prij","T",0,0,"Dat.přijetí","",""],["carkod","C",25,0,"Čárový kód","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["datum",[],false,0,false,"datum"],["rad21",[],true,0,false,"rad21"],["rad1",[],true,0,false,"rad1"],["datopr",[],false,0,false,"datopr"]],"Recepty","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "RESERSE" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "text" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["RESERSE",[["kod","C",10,0,"Třídící kód","",""],["naz","C",60,0,"Popis článku","",""],["text","M",0,0,"Text","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[],true,0,false,"naz"]],"Literatura","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SLECIVA" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "ltyp" TEXT NOT NULL DEFAULT '',
  "kod" TEXT NOT NULL DEFAULT '',
  "rad1" TEXT NOT NULL DEFAULT '',
  "doplnek" TEXT NOT NULL DEFAULT '',
  "exporig" INTEGER NOT NULL DEFAULT 0,
  "rad3" TEXT NOT NULL DEFAULT '',
  "baleni" INTEGER NOT NULL DEFAULT 0,
  "ddavka" INTEGER NOT NULL DEFAULT 0,
  "od" INTEGER NOT NULL DEFAULT 0,
  "do" INTEGER NOT NULL DEFAULT 0,
  "zu_dia" TEXT NOT NULL DEFAULT '',
  "dorec" INTEGER NOT NULL DEFAULT 0,
  "tiskznak" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SLECIVA",[["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["ltyp","C",1,0,"Typ léku","",""],["kod","C",7,0,"Kód","",""],["rad1","C",70,0,"Název léku","",""],["doplnek","C",75,0,"Doplněk","",""],["exporig","N",1,0,"Exp.orig.","",""],["rad3","C",20,0,"Dávkování","",""],["baleni","N",4,0,"Balení","",""],["ddavka","N",5,2,"Denní dávka","",""],["od","D",0,0,"Od","",""],["do","D",0,0,"Do","",""],["zu_dia","C",5,0,"Diagnóza","",""],["dorec","L",0,0,"Do receptu","",""],["tiskznak","C",1,0,"","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Stálá léčiva","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "STOMAGDO" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "mjd" TEXT NOT NULL DEFAULT '',
  "max" INTEGER NOT NULL DEFAULT 0,
  "orc" INTEGER NOT NULL DEFAULT 0,
  "upo" TEXT NOT NULL DEFAULT '',
  "uhp" INTEGER NOT NULL DEFAULT 0,
  "kal" INTEGER NOT NULL DEFAULT 0,
  "kao" INTEGER NOT NULL DEFAULT 0,
  "ziv" TEXT NOT NULL DEFAULT '',
  "pojistov" TEXT NOT NULL DEFAULT '',
  "mam" INTEGER NOT NULL DEFAULT 0,
  "pvk" TEXT NOT NULL DEFAULT '',
  "pvz" TEXT NOT NULL DEFAULT '',
  "lok" TEXT NOT NULL DEFAULT '',
  "zivot" INTEGER NOT NULL DEFAULT 0,
  "zivotdny" INTEGER NOT NULL DEFAULT 0,
  "zivotkra" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["STOMAGDO",[["kod","C",7,0,"Kód výrobku","",""],["naz","C",110,0,"Název","",""],["mjd","C",4,0,"Měrná jednotka","",""],["max","N",8,2,"Mixim.úhrada","",""],["orc","N",8,2,"Orient.cena","",""],["upo","C",1,0,"Úhrada","",""],["uhp","N",5,2,"Úhrada procent","",""],["kal","N",8,2,"Cena laboratoře","",""],["kao","N",8,2,"Cena ordinace","",""],["ziv","C",2,0,"","",""],["pojistov","C",3,0,"Pojišťovna","",""],["mam","N",3,0,"","",""],["pvk","C",1,0,"Lokalizace K","",""],["pvz","C",1,0,"Lokalizace Z","",""],["lok","C",1,0,"Rozšíření lokalizace","",""],["zivot","N",3,0,"Životnost měsíců","",""],["zivotdny","N",3,0,"Životnost dnů","",""],["zivotkra","N",3,0,"Žvotnost krát","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[["kod",0,0,0,"",""],["pojistov",0,0,0,"",""]],true,0,false,"kod + pojistov"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Stomatologické výrobky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "STOMAGVY" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "pvk" TEXT NOT NULL DEFAULT '',
  "pvz" TEXT NOT NULL DEFAULT '',
  "rez1" TEXT NOT NULL DEFAULT '',
  "rez2" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["STOMAGVY",[["kod","C",5,0,"Kód výkonu","",""],["naz","C",50,0,"Název","",""],["pvk","C",1,0,"Lokalizace K","",""],["pvz","C",1,0,"Lokalizace Z","",""],["rez1","C",1,0,"","",""],["rez2","C",1,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Výkony s povinnou lokalizací","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SZM" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "dop" TEXT NOT NULL DEFAULT '',
  "mjd" TEXT NOT NULL DEFAULT '',
  "mj" TEXT NOT NULL DEFAULT '',
  "tbal" TEXT NOT NULL DEFAULT '',
  "max" INTEGER NOT NULL DEFAULT 0,
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "reu" INTEGER NOT NULL DEFAULT 0,
  "upo" TEXT NOT NULL DEFAULT '',
  "uhp" INTEGER NOT NULL DEFAULT 0,
  "lim" TEXT NOT NULL DEFAULT '',
  "ome" TEXT NOT NULL DEFAULT '',
  "uhr2" INTEGER NOT NULL DEFAULT 0,
  "lim2" TEXT NOT NULL DEFAULT '',
  "ome2" TEXT NOT NULL DEFAULT '',
  "uhr3" INTEGER NOT NULL DEFAULT 0,
  "lim3" TEXT NOT NULL DEFAULT '',
  "ome3" TEXT NOT NULL DEFAULT '',
  "udo" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SZM",[["kod","C",7,0,"Kód ZP","",""],["naz","C",70,0,"Název ZP","",""],["dop","C",80,0,"Doplněk názvu","",""],["mjd","C",6,0,"Počet MJ v balení","",""],["mj","C",4,0,"Měrná jednotka","",""],["tbal","C",4,0,"Typ balení","",""],["max","N",13,2,"Maximální úhrada","",""],["mfc","N",13,2,"Konečná cena","",""],["reu","N",10,2,"Úhrada repas.ZP","",""],["upo","C",1,0,"Úhrada","",""],["uhp","N",5,2,"Úhrada procent","",""],["lim","C",1,0,"Limit","",""],["ome","C",80,0,"Omezení","",""],["uhr2","N",13,2,"Max.úhrada 2","",""],["lim2","C",1,0,"Limit 2","",""],["ome2","C",80,0,"Omezení 2","",""],["uhr3","N",13,2,"Max.úhrada 3","",""],["lim3","C",1,0,"Limit 3","",""],["ome3","C",80,0,"Omezení 3","",""],["udo","C",10,0,"Užitná doba","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[],true,0,false,"naz"]],"Zdravotnické prostředky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "UCTY" (
  "hciv" TEXT NOT NULL DEFAULT '',
  "hdat" INTEGER NOT NULL DEFAULT 0,
  "hico" TEXT NOT NULL DEFAULT '',
  "hodb" TEXT NOT NULL DEFAULT '',
  "hrod" TEXT NOT NULL DEFAULT '',
  "hjmeno" TEXT NOT NULL DEFAULT '',
  "hpor" TEXT NOT NULL DEFAULT '',
  "hpoj" TEXT NOT NULL DEFAULT '',
  "htyp" TEXT NOT NULL DEFAULT '',
  "hcip" TEXT NOT NULL DEFAULT '',
  "hvar" TEXT NOT NULL DEFAULT '',
  "hpridg" TEXT NOT NULL DEFAULT '',
  "hukl" TEXT NOT NULL DEFAULT '',
  "gcis1" TEXT NOT NULL DEFAULT '',
  "gcis2" TEXT NOT NULL DEFAULT '',
  "gcis3" TEXT NOT NULL DEFAULT '',
  "gcis4" TEXT NOT NULL DEFAULT '',
  "gcis5" TEXT NOT NULL DEFAULT '',
  "ntyp1" TEXT NOT NULL DEFAULT '',
  "ntyp2" TEXT NOT NULL DEFAULT '',
  "ntyp3" TEXT NOT NULL DEFAULT '',
  "eico" TEXT NOT NULL DEFAULT '',
  "eciv" TEXT NOT NULL DEFAULT '',
  "edat" INTEGER NOT NULL DEFAULT 0,
  "eodb" TEXT NOT NULL DEFAULT '',
  "hbod" INTEGER NOT NULL DEFAULT 0,
  "hpma" INTEGER NOT NULL DEFAULT 0,
  "hcena" INTEGER NOT NULL DEFAULT 0,
  "hcenbod" INTEGER NOT NULL DEFAULT 0,
  "hcelkem" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "puvhciv" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hciv" BLOB NOT NULL DEFAULT x'',
  "_key_hrod" BLOB NOT NULL DEFAULT x'',
  "_key_hjmeno" BLOB NOT NULL DEFAULT x'',
  "_key_hukl" BLOB NOT NULL DEFAULT x'',
  "_key_hpridg" BLOB NOT NULL DEFAULT x'',
  "_key_hpoj" BLOB NOT NULL DEFAULT x'',
  "_key_lekar" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UCTY",[["hciv","C",7,0,"Č.účtu","",""],["hdat","D",0,0,"Datum","",""],["hico","C",8,0,"IČP","",""],["hodb","C",3,0,"Odbornost","",""],["hrod","C",13,0,"Rodné číslo","99-99-99/9999",""],["hjmeno","C",30,0,"Jméno","",""],["hpor","C",3,0,"","",""],["hpoj","C",3,0,"Pojišťovna","",""],["htyp","C",1,0,"Pojištěnec EU","",""],["hcip","C",10,0,"","",""],["hvar","C",6,0,"","",""],["hpridg","C",5,0,"Příj.diagnóza","",""],["hukl","C",1,0,"Uzavřeno","",""],["gcis1","C",5,0,"Ost.diagnózy 1","",""],["gcis2","C",5,0,"Ost.diagnózy 2","",""],["gcis3","C",5,0,"Ost.diagnózy 3","",""],["gcis4","C",5,0,"Ost.diagnózy 4","",""],["gcis5","C",5,0,"Ost.diagnózy 5","",""],["ntyp1","C",1,0,"Náhrady 1","",""],["ntyp2","C",1,0,"Náhrady 2","",""],["ntyp3","C",1,0,"Náhrady 3","",""],["eico","C",8,0,"Poukaz - IČZ","",""],["eciv","C",7,0,"Poukaz - účet","",""],["edat","D",0,0,"Poukaz - datum","",""],["eodb","C",3,0,"Poukaz - odbornost","",""],["hbod","N",7,0,"Body","",""],["hpma","N",10,2,"PMA","",""],["hcena","N",10,2,"Léčiva","",""],["hcenbod","N",10,2,"Cena bodů","",""],["hcelkem","N",10,2,"Celkem","",""],["lekar","C",30,0,"Lékař","",""],["puvhciv","C",7,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["hciv",[],true,0,false,"hciv"],["hrod",[],true,0,false,"hrod"],["hjmeno",[],true,0,false,"hjmeno"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["hukl",[],false,0,false,"hukl"],["hpridg",[],false,0,false,"hpridg"],["hpoj",[],false,0,false,"hpoj"],["hdat",[],false,0,false,"hdat"],["lekar",[],true,0,false,"lekar"]],"Ambulantní účty","vl_zurnal"] */
);
INSERT INTO UCTY VALUES('0000002',20200301,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','Z012','X','','','','','','','','','','',0,'',575,1200,0,63250,64450,'MUDr.Lékař','',1,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4d',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'5a303132',X'323037',X'636d59680e625a6155690102020202020203',1);
INSERT INTO UCTY VALUES('0000004',20200415,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','Z000','X','','','','','','','','','','',0,'',795,1300,0,87450,88750,'MUDr.Lékař','',2,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4f',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'5a303030',X'323035',X'636d59680e625a6155690102020202020203',2);
INSERT INTO UCTY VALUES('0000006',20200531,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','M545','X','','','','','','','','','','',0,'',960,500,0,105600,106100,'MUDr.Lékař','',3,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b51',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'4d353435',X'323037',X'636d59680e625a6155690102020202020203',3);
INSERT INTO UCTY VALUES('0000008',20200715,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','J069','X','','','','','','','','','','',0,'',390,2500,0,42900,45400,'MUDr.Lékař','',4,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b53',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'4a303639',X'323035',X'636d59680e625a6155690102020202020203',4);
INSERT INTO UCTY VALUES('0000010',20200830,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','J069','X','','','','','','','','','','',0,'',495,1700,0,54450,56150,'MUDr.Lékař','',5,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4b',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'4a303639',X'323131',X'636d59680e625a6155690102020202020203',5);
INSERT INTO UCTY VALUES('0000012',20201015,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','I10','X','','','','','','','','','','',0,'',515,1300,0,56650,57950,'MUDr.Lékař','',6,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4d',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'493130',X'323037',X'636d59680e625a6155690102020202020203',6);
INSERT INTO UCTY VALUES('0000014',20201129,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','K021','X','','','','','','','','','','',0,'',355,1800,0,39050,40850,'MUDr.Lékař','',7,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4f',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'4b303231',X'323131',X'636d59680e625a6155690102020202020203',7);
INSERT INTO UCTY VALUES('0000016',20210114,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','E119','X','','','','','','','','','','',0,'',280,4000,0,30800,34800,'MUDr.Lékař','',8,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c51',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'45313139',X'323131',X'636d59680e625a6155690102020202020203',8);
INSERT INTO UCTY VALUES('0000018',20210301,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','J069','X','','','','','','','','','','',0,'',875,1300,0,96250,97550,'MUDr.Lékař','',9,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c53',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'4a303639',X'323131',X'636d59680e625a6155690102020202020203',9);
INSERT INTO UCTY VALUES('0000020',20210415,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','E119','X','','','','','','','','','','',0,'',490,2400,19010,53900,75310,'MUDr.Lékař','',10,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'45313139',X'323035',X'636d59680e625a6155690102020202020203',10);
INSERT INTO UCTY VALUES('0000022',20210531,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','K021','X','','','','','','','','','','',0,'',575,1700,0,63250,64950,'MUDr.Lékař','',11,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4d',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'4b303231',X'323131',X'636d59680e625a6155690102020202020203',11);
INSERT INTO UCTY VALUES('0000024',20210716,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','E119','X','','','','','','','','','','',0,'',1280,0,0,140800,140800,'MUDr.Lékař','',12,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4f',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'45313139',X'323131',X'636d59680e625a6155690102020202020203',12);
INSERT INTO UCTY VALUES('0000026',20210830,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','E119','X','','','','','','','','','','',0,'',330,2500,0,36300,38800,'MUDr.Lékař','',13,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d51',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'45313139',X'323037',X'636d59680e625a6155690102020202020203',13);
INSERT INTO UCTY VALUES('0000028',20211015,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','K021','X','','','','','','','','','','',0,'',1060,0,0,116600,116600,'MUDr.Lékař','',14,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d53',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'4b303231',X'323131',X'636d59680e625a6155690102020202020203',14);
INSERT INTO UCTY VALUES('0000030',20211130,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','K021','X','','','','','','','','','','',0,'',370,2100,0,40700,42800,'MUDr.Lékař','',15,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4b',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'4b303231',X'323037',X'636d59680e625a6155690102020202020203',15);
INSERT INTO UCTY VALUES('0000032',20220114,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','Z012','X','','','','','','','','','','',0,'',750,2000,0,82500,84500,'MUDr.Lékař','',16,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4d',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'5a303132',X'323035',X'636d59680e625a6155690102020202020203',16);
INSERT INTO UCTY VALUES('0000034',20220301,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','Z000','X','','','','','','','','','','',0,'',1080,0,0,118800,118800,'MUDr.Lékař','',17,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4f',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'5a303030',X'323035',X'636d59680e625a6155690102020202020203',17);
INSERT INTO UCTY VALUES('0000036',20220416,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','E119','X','','','','','','','','','','',0,'',630,2500,0,69300,71800,'MUDr.Lékař','',18,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e51',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'45313139',X'323131',X'636d59680e625a6155690102020202020203',18);
INSERT INTO UCTY VALUES('0000038',20220531,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','M545','X','','','','','','','','','','',0,'',1240,0,0,136400,136400,'MUDr.Lékař','',19,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e53',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'4d353435',X'323035',X'636d59680e625a6155690102020202020203',19);
INSERT INTO UCTY VALUES('0000040',20220716,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','E119','X','','','','','','','','','','',0,'',750,2400,19127,82500,104027,'MUDr.Lékař','',20,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4b',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'45313139',X'323035',X'636d59680e625a6155690102020202020203',20);
INSERT INTO UCTY VALUES('0000042',20220831,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','E119','X','','','','','','','','','','',0,'',700,500,0,77000,77500,'MUDr.Lékař','',21,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4d',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'45313139',X'323035',X'636d59680e625a6155690102020202020203',21);
INSERT INTO UCTY VALUES('0000044',20221015,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','J069','X','','','','','','','','','','',0,'',430,2000,0,47300,49300,'MUDr.Lékař','',22,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4f',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'4a303639',X'323131',X'636d59680e625a6155690102020202020203',22);
INSERT INTO UCTY VALUES('0000046',20221130,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','J069','X','','','','','','','','','','',0,'',395,1800,0,43450,45250,'MUDr.Lékař','',23,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f51',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'4a303639',X'323131',X'636d59680e625a6155690102020202020203',23);
INSERT INTO UCTY VALUES('0000048',20230114,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','Z012','X','','','','','','','','','','',0,'',1020,500,0,112200,112700,'MUDr.Lékař','',24,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f53',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'5a303132',X'323035',X'636d59680e625a6155690102020202020203',24);
INSERT INTO UCTY VALUES('0000050',20230301,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','J069','X','','','','','','','','','','',0,'',855,1300,0,94050,95350,'MUDr.Lékař','',25,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504b',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'4a303639',X'323131',X'636d59680e625a6155690102020202020203',25);
INSERT INTO UCTY VALUES('0000052',20230416,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','I10','X','','','','','','','','','','',0,'',760,1000,0,83600,84600,'MUDr.Lékař','',26,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504d',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'493130',X'323035',X'636d59680e625a6155690102020202020203',26);
INSERT INTO UCTY VALUES('0000054',20230531,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','Z012','X','','','','','','','','','','',0,'',795,1300,0,87450,88750,'MUDr.Lékař','',27,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504f',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'5a303132',X'323037',X'636d59680e625a6155690102020202020203',27);
INSERT INTO UCTY VALUES('0000056',20230716,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','I10','X','','','','','','','','','','',0,'',840,0,0,92400,92400,'MUDr.Lékař','',28,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5051',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'493130',X'323131',X'636d59680e625a6155690102020202020203',28);
INSERT INTO UCTY VALUES('0000058',20230831,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','E119','X','','','','','','','','','','',0,'',990,2000,0,108900,110900,'MUDr.Lékař','',29,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5053',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'45313139',X'323131',X'636d59680e625a6155690102020202020203',29);
INSERT INTO UCTY VALUES('0000060',20231015,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','M545','X','','','','','','','','','','',0,'',655,800,10556,72050,83406,'MUDr.Lékař','',30,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514b',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'4d353435',X'323131',X'636d59680e625a6155690102020202020203',30);
INSERT INTO UCTY VALUES('0000062',20231130,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','E119','X','','','','','','','','','','',0,'',570,2000,0,62700,64700,'MUDr.Lékař','',31,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514d',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'45313139',X'323037',X'636d59680e625a6155690102020202020203',31);
INSERT INTO UCTY VALUES('0000064',20240115,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','I10','X','','','','','','','','','','',0,'',535,1300,0,58850,60150,'MUDr.Lékař','',32,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514f',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'493130',X'323037',X'636d59680e625a6155690102020202020203',32);
INSERT INTO UCTY VALUES('0000066',20240229,'','001','62-12-13/4599','Kučera Josef','','205','','6212134599','','Z012','X','','','','','','','','','','',0,'',770,1600,0,84700,86300,'MUDr.Lékař','',33,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5151',X'514d064c4d064c4e274f505454',X'616d585a68550260656a5a5b',X'58',X'5a303132',X'323035',X'636d59680e625a6155690102020202020203',33);
INSERT INTO UCTY VALUES('0000068',20240415,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','K021','X','','','','','','','','','','',0,'',1140,500,0,125400,125900,'MUDr.Lékař','',34,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5153',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'4b303231',X'323131',X'636d59680e625a6155690102020202020203',34);
INSERT INTO UCTY VALUES('0000070',20240531,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','E119','X','','','','','','','','','','',0,'',510,2400,0,56100,58500,'MUDr.Lékař','',35,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524b',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'45313139',X'323131',X'636d59680e625a6155690102020202020203',35);
INSERT INTO UCTY VALUES('0000072',20240715,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','Z000','X','','','','','','','','','','',0,'',435,1800,0,47850,49650,'MUDr.Lékař','',36,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524d',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'5a303030',X'323131',X'636d59680e625a6155690102020202020203',36);
INSERT INTO UCTY VALUES('0000074',20240830,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','K021','X','','','','','','','','','','',0,'',510,2000,0,56100,58100,'MUDr.Lékař','',37,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524f',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'4b303231',X'323131',X'636d59680e625a6155690102020202020203',37);
INSERT INTO UCTY VALUES('0000076',20241015,'','001','36-52-25/453','Růžičková Žofie','','211','','365225453','','E119','X','','','','','','','','','','',0,'',440,1500,0,48400,49900,'MUDr.Lékař','',38,2,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5251',X'4e5106504d064d50274f504e',X'686d735f5861656e550273655b5f5a01020402020202020203',X'58',X'45313139',X'323131',X'636d59680e625a6155690102020202020203',38);
INSERT INTO UCTY VALUES('0000078',20241129,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','E119','X','','','','','','','','','','',0,'',415,2200,0,45650,47850,'MUDr.Lékař','',39,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5253',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'58',X'45313139',X'323037',X'636d59680e625a6155690102020202020203',39);
INSERT INTO UCTY VALUES('0000080',20250114,'','001','57-01-28/3269','Řezáč Tomáš','','211','','5701283269','','Z012','X','','','','','','','','','','',0,'',800,0,26470,88000,114470,'MUDr.Lékař','',40,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534b',X'5052064b4c064d53274e4d5154',X'695a725558026c6563556b0102020203020202020203',X'58',X'5a303132',X'323131',X'636d59680e625a6155690102020202020203',40);
INSERT INTO UCTY VALUES('0000082',20250323,'','001','09-03-14/7564','Dvořák Josef','','207','','0903147564','','M545','','','','','','','','','','','',0,'',1120,0,0,123200,123200,'MUDr.Lékař','',41,4,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534d',X'4b54064b4e064c4f275250514f',X'596e656955610260656a5a5b010202020203',X'',X'4d353435',X'323037',X'636d59680e625a6155690102020202020203',41);
CREATE TABLE IF NOT EXISTS "UCTYLEKY" (
  "hciv" TEXT NOT NULL DEFAULT '',
  "ldat" INTEGER NOT NULL DEFAULT 0,
  "ltyp" TEXT NOT NULL DEFAULT '',
  "lzvl" TEXT NOT NULL DEFAULT '',
  "lkod" TEXT NOT NULL DEFAULT '',
  "lmnoz" INTEGER NOT NULL DEFAULT 0,
  "lcena" INTEGER NOT NULL DEFAULT 0,
  "ldia" TEXT NOT NULL DEFAULT '',
  "lokalita" TEXT NOT NULL DEFAULT '',
  "provedl" TEXT NOT NULL DEFAULT '',
  "lukl" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hciv" BLOB NOT NULL DEFAULT x'',
  "_key_provedl" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UCTYLEKY",[["hciv","C",7,0,"Č.účtu","",""],["ldat","D",0,0,"Datum","",""],["ltyp","C",1,0,"Typ číselníku","",""],["lzvl","C",1,0,"Zvýš.úhrada","",""],["lkod","C",7,0,"Kód","",""],["lmnoz","N",6,2,"Množství","",""],["lcena","N",8,2,"Cena","",""],["ldia","C",5,0,"Diagnóza","",""],["lokalita","C",2,0,"Lokalizace (D)","",""],["provedl","C",30,0,"Provedl","",""],["lukl","C",1,0,"Uzavřeno","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["hciv",[],true,0,false,"hciv"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["ldat",[],false,0,false,"ldat"],["provedl",[],true,0,false,"provedl"]],"Ambulantní účty - léky","vl_zurnal"] */
);
INSERT INTO UCTYLEKY VALUES('0000020',20210415,'1','','0000018',100,19010,'','','MUDr.Lékař','X',1,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'636d59680e625a6155690102020202020203',1);
INSERT INTO UCTYLEKY VALUES('0000040',20220716,'1','','0000001',100,19127,'','','MUDr.Lékař','X',2,3,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4b',X'636d59680e625a6155690102020202020203',2);
INSERT INTO UCTYLEKY VALUES('0000060',20231015,'1','','0000008',100,10556,'','','MUDr.Lékař','X',3,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514b',X'636d59680e625a6155690102020202020203',3);
INSERT INTO UCTYLEKY VALUES('0000080',20250114,'1','','0000017',100,26470,'','','MUDr.Lékař','X',4,1,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534b',X'636d59680e625a6155690102020202020203',4);
CREATE TABLE IF NOT EXISTS "UCTYVYK" (
  "hciv" TEXT NOT NULL DEFAULT '',
  "vdat" INTEGER NOT NULL DEFAULT 0,
  "vkod" TEXT NOT NULL DEFAULT '',
  "vpoc" INTEGER NOT NULL DEFAULT 0,
  "vbod" INTEGER NOT NULL DEFAULT 0,
  "pma" INTEGER NOT NULL DEFAULT 0,
  "vodb" TEXT NOT NULL DEFAULT '',
  "vdia" TEXT NOT NULL DEFAULT '',
  "lokalita" TEXT NOT NULL DEFAULT '',
  "cenbod" INTEGER NOT NULL DEFAULT 0,
  "provedl" TEXT NOT NULL DEFAULT '',
  "vukl" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "id_druhy" INTEGER NOT NULL DEFAULT 0,
  "id_treti" INTEGER NOT NULL DEFAULT 0,
  "id_ctvrt" INTEGER NOT NULL DEFAULT 0,
  "id_paty" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hciv" BLOB NOT NULL DEFAULT x'',
  "_key_provedl" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UCTYVYK",[["hciv","C",7,0,"Č.útu","",""],["vdat","D",0,0,"Datum","",""],["vkod","C",5,0,"Kód výkonu","",""],["vpoc","N",1,0,"Počet","",""],["vbod","N",5,0,"Body","",""],["pma","N",8,2,"PMA","",""],["vodb","C",3,0,"Odbornost","",""],["vdia","C",5,0,"Diagnóza","",""],["lokalita","C",2,0,"Lokalizace (D)","",""],["cenbod","N",8,2,"Cena bodů","",""],["provedl","C",30,0,"Provedl","",""],["vukl","C",1,0,"Uzavřeno","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["id_druhy","I",0,0,"","",""],["id_treti","I",0,0,"","",""],["id_ctvrt","I",0,0,"","",""],["id_paty","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["hciv",[],true,0,false,"hciv"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["vdat",[],false,0,false,"vdat"],["provedl",[],true,0,false,"provedl"]],"Ambulantní účty - výkony","vl_zurnal"] */
);
INSERT INTO UCTYVYK VALUES('0000002',20200301,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',1,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4d',X'636d59680e625a6155690102020202020203',1);
INSERT INTO UCTYVYK VALUES('0000002',20200301,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',2,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4d',X'636d59680e625a6155690102020202020203',2);
INSERT INTO UCTYVYK VALUES('0000002',20200301,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',3,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4d',X'636d59680e625a6155690102020202020203',3);
INSERT INTO UCTYVYK VALUES('0000002',20200301,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',4,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4d',X'636d59680e625a6155690102020202020203',4);
INSERT INTO UCTYVYK VALUES('0000002',20200301,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',5,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4d',X'636d59680e625a6155690102020202020203',5);
INSERT INTO UCTYVYK VALUES('0000004',20200415,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',6,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4f',X'636d59680e625a6155690102020202020203',6);
INSERT INTO UCTYVYK VALUES('0000004',20200415,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',7,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4f',X'636d59680e625a6155690102020202020203',7);
INSERT INTO UCTYVYK VALUES('0000004',20200415,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',8,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4f',X'636d59680e625a6155690102020202020203',8);
INSERT INTO UCTYVYK VALUES('0000004',20200415,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',9,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4f',X'636d59680e625a6155690102020202020203',9);
INSERT INTO UCTYVYK VALUES('0000004',20200415,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',10,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b4f',X'636d59680e625a6155690102020202020203',10);
INSERT INTO UCTYVYK VALUES('0000006',20200531,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',11,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b51',X'636d59680e625a6155690102020202020203',11);
INSERT INTO UCTYVYK VALUES('0000006',20200531,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',12,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b51',X'636d59680e625a6155690102020202020203',12);
INSERT INTO UCTYVYK VALUES('0000006',20200531,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',13,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b51',X'636d59680e625a6155690102020202020203',13);
INSERT INTO UCTYVYK VALUES('0000006',20200531,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',14,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b51',X'636d59680e625a6155690102020202020203',14);
INSERT INTO UCTYVYK VALUES('0000006',20200531,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',15,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b51',X'636d59680e625a6155690102020202020203',15);
INSERT INTO UCTYVYK VALUES('0000008',20200715,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',16,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b53',X'636d59680e625a6155690102020202020203',16);
INSERT INTO UCTYVYK VALUES('0000008',20200715,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',17,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b53',X'636d59680e625a6155690102020202020203',17);
INSERT INTO UCTYVYK VALUES('0000008',20200715,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',18,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b53',X'636d59680e625a6155690102020202020203',18);
INSERT INTO UCTYVYK VALUES('0000008',20200715,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',19,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b53',X'636d59680e625a6155690102020202020203',19);
INSERT INTO UCTYVYK VALUES('0000008',20200715,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',20,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4b53',X'636d59680e625a6155690102020202020203',20);
INSERT INTO UCTYVYK VALUES('0000010',20200830,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',21,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4b',X'636d59680e625a6155690102020202020203',21);
INSERT INTO UCTYVYK VALUES('0000010',20200830,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',22,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4b',X'636d59680e625a6155690102020202020203',22);
INSERT INTO UCTYVYK VALUES('0000010',20200830,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',23,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4b',X'636d59680e625a6155690102020202020203',23);
INSERT INTO UCTYVYK VALUES('0000010',20200830,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',24,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4b',X'636d59680e625a6155690102020202020203',24);
INSERT INTO UCTYVYK VALUES('0000010',20200830,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',25,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4b',X'636d59680e625a6155690102020202020203',25);
INSERT INTO UCTYVYK VALUES('0000012',20201015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',26,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4d',X'636d59680e625a6155690102020202020203',26);
INSERT INTO UCTYVYK VALUES('0000012',20201015,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',27,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4d',X'636d59680e625a6155690102020202020203',27);
INSERT INTO UCTYVYK VALUES('0000012',20201015,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',28,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4d',X'636d59680e625a6155690102020202020203',28);
INSERT INTO UCTYVYK VALUES('0000012',20201015,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',29,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4d',X'636d59680e625a6155690102020202020203',29);
INSERT INTO UCTYVYK VALUES('0000012',20201015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',30,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4d',X'636d59680e625a6155690102020202020203',30);
INSERT INTO UCTYVYK VALUES('0000014',20201129,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',31,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4f',X'636d59680e625a6155690102020202020203',31);
INSERT INTO UCTYVYK VALUES('0000014',20201129,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',32,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4f',X'636d59680e625a6155690102020202020203',32);
INSERT INTO UCTYVYK VALUES('0000014',20201129,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',33,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4f',X'636d59680e625a6155690102020202020203',33);
INSERT INTO UCTYVYK VALUES('0000014',20201129,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',34,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4f',X'636d59680e625a6155690102020202020203',34);
INSERT INTO UCTYVYK VALUES('0000014',20201129,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',35,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c4f',X'636d59680e625a6155690102020202020203',35);
INSERT INTO UCTYVYK VALUES('0000016',20210114,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',36,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c51',X'636d59680e625a6155690102020202020203',36);
INSERT INTO UCTYVYK VALUES('0000016',20210114,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',37,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c51',X'636d59680e625a6155690102020202020203',37);
INSERT INTO UCTYVYK VALUES('0000016',20210114,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',38,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c51',X'636d59680e625a6155690102020202020203',38);
INSERT INTO UCTYVYK VALUES('0000016',20210114,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',39,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c51',X'636d59680e625a6155690102020202020203',39);
INSERT INTO UCTYVYK VALUES('0000016',20210114,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',40,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c51',X'636d59680e625a6155690102020202020203',40);
INSERT INTO UCTYVYK VALUES('0000018',20210301,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',41,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c53',X'636d59680e625a6155690102020202020203',41);
INSERT INTO UCTYVYK VALUES('0000018',20210301,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',42,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c53',X'636d59680e625a6155690102020202020203',42);
INSERT INTO UCTYVYK VALUES('0000018',20210301,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',43,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c53',X'636d59680e625a6155690102020202020203',43);
INSERT INTO UCTYVYK VALUES('0000018',20210301,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',44,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c53',X'636d59680e625a6155690102020202020203',44);
INSERT INTO UCTYVYK VALUES('0000018',20210301,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',45,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4c53',X'636d59680e625a6155690102020202020203',45);
INSERT INTO UCTYVYK VALUES('0000020',20210415,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',46,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'636d59680e625a6155690102020202020203',46);
INSERT INTO UCTYVYK VALUES('0000020',20210415,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',47,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'636d59680e625a6155690102020202020203',47);
INSERT INTO UCTYVYK VALUES('0000020',20210415,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',48,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'636d59680e625a6155690102020202020203',48);
INSERT INTO UCTYVYK VALUES('0000020',20210415,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',49,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'636d59680e625a6155690102020202020203',49);
INSERT INTO UCTYVYK VALUES('0000020',20210415,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',50,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4b',X'636d59680e625a6155690102020202020203',50);
INSERT INTO UCTYVYK VALUES('0000022',20210531,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',51,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4d',X'636d59680e625a6155690102020202020203',51);
INSERT INTO UCTYVYK VALUES('0000022',20210531,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',52,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4d',X'636d59680e625a6155690102020202020203',52);
INSERT INTO UCTYVYK VALUES('0000022',20210531,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',53,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4d',X'636d59680e625a6155690102020202020203',53);
INSERT INTO UCTYVYK VALUES('0000022',20210531,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',54,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4d',X'636d59680e625a6155690102020202020203',54);
INSERT INTO UCTYVYK VALUES('0000022',20210531,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',55,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4d',X'636d59680e625a6155690102020202020203',55);
INSERT INTO UCTYVYK VALUES('0000024',20210716,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',56,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4f',X'636d59680e625a6155690102020202020203',56);
INSERT INTO UCTYVYK VALUES('0000024',20210716,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',57,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4f',X'636d59680e625a6155690102020202020203',57);
INSERT INTO UCTYVYK VALUES('0000024',20210716,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',58,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4f',X'636d59680e625a6155690102020202020203',58);
INSERT INTO UCTYVYK VALUES('0000024',20210716,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',59,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4f',X'636d59680e625a6155690102020202020203',59);
INSERT INTO UCTYVYK VALUES('0000024',20210716,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',60,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d4f',X'636d59680e625a6155690102020202020203',60);
INSERT INTO UCTYVYK VALUES('0000026',20210830,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',61,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d51',X'636d59680e625a6155690102020202020203',61);
INSERT INTO UCTYVYK VALUES('0000026',20210830,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',62,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d51',X'636d59680e625a6155690102020202020203',62);
INSERT INTO UCTYVYK VALUES('0000026',20210830,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',63,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d51',X'636d59680e625a6155690102020202020203',63);
INSERT INTO UCTYVYK VALUES('0000026',20210830,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',64,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d51',X'636d59680e625a6155690102020202020203',64);
INSERT INTO UCTYVYK VALUES('0000026',20210830,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',65,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d51',X'636d59680e625a6155690102020202020203',65);
INSERT INTO UCTYVYK VALUES('0000028',20211015,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',66,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d53',X'636d59680e625a6155690102020202020203',66);
INSERT INTO UCTYVYK VALUES('0000028',20211015,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',67,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d53',X'636d59680e625a6155690102020202020203',67);
INSERT INTO UCTYVYK VALUES('0000028',20211015,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',68,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d53',X'636d59680e625a6155690102020202020203',68);
INSERT INTO UCTYVYK VALUES('0000028',20211015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',69,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d53',X'636d59680e625a6155690102020202020203',69);
INSERT INTO UCTYVYK VALUES('0000028',20211015,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',70,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4d53',X'636d59680e625a6155690102020202020203',70);
INSERT INTO UCTYVYK VALUES('0000030',20211130,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',71,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4b',X'636d59680e625a6155690102020202020203',71);
INSERT INTO UCTYVYK VALUES('0000030',20211130,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',72,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4b',X'636d59680e625a6155690102020202020203',72);
INSERT INTO UCTYVYK VALUES('0000030',20211130,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',73,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4b',X'636d59680e625a6155690102020202020203',73);
INSERT INTO UCTYVYK VALUES('0000030',20211130,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',74,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4b',X'636d59680e625a6155690102020202020203',74);
INSERT INTO UCTYVYK VALUES('0000030',20211130,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',75,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4b',X'636d59680e625a6155690102020202020203',75);
INSERT INTO UCTYVYK VALUES('0000032',20220114,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',76,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4d',X'636d59680e625a6155690102020202020203',76);
INSERT INTO UCTYVYK VALUES('0000032',20220114,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',77,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4d',X'636d59680e625a6155690102020202020203',77);
INSERT INTO UCTYVYK VALUES('0000032',20220114,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',78,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4d',X'636d59680e625a6155690102020202020203',78);
INSERT INTO UCTYVYK VALUES('0000032',20220114,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',79,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4d',X'636d59680e625a6155690102020202020203',79);
INSERT INTO UCTYVYK VALUES('0000032',20220114,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',80,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4d',X'636d59680e625a6155690102020202020203',80);
INSERT INTO UCTYVYK VALUES('0000034',20220301,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',81,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4f',X'636d59680e625a6155690102020202020203',81);
INSERT INTO UCTYVYK VALUES('0000034',20220301,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',82,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4f',X'636d59680e625a6155690102020202020203',82);
INSERT INTO UCTYVYK VALUES('0000034',20220301,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',83,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4f',X'636d59680e625a6155690102020202020203',83);
INSERT INTO UCTYVYK VALUES('0000034',20220301,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',84,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4f',X'636d59680e625a6155690102020202020203',84);
INSERT INTO UCTYVYK VALUES('0000034',20220301,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',85,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e4f',X'636d59680e625a6155690102020202020203',85);
INSERT INTO UCTYVYK VALUES('0000036',20220416,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',86,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e51',X'636d59680e625a6155690102020202020203',86);
INSERT INTO UCTYVYK VALUES('0000036',20220416,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',87,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e51',X'636d59680e625a6155690102020202020203',87);
INSERT INTO UCTYVYK VALUES('0000036',20220416,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',88,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e51',X'636d59680e625a6155690102020202020203',88);
INSERT INTO UCTYVYK VALUES('0000036',20220416,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',89,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e51',X'636d59680e625a6155690102020202020203',89);
INSERT INTO UCTYVYK VALUES('0000036',20220416,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',90,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e51',X'636d59680e625a6155690102020202020203',90);
INSERT INTO UCTYVYK VALUES('0000038',20220531,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',91,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e53',X'636d59680e625a6155690102020202020203',91);
INSERT INTO UCTYVYK VALUES('0000038',20220531,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',92,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e53',X'636d59680e625a6155690102020202020203',92);
INSERT INTO UCTYVYK VALUES('0000038',20220531,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',93,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e53',X'636d59680e625a6155690102020202020203',93);
INSERT INTO UCTYVYK VALUES('0000038',20220531,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',94,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e53',X'636d59680e625a6155690102020202020203',94);
INSERT INTO UCTYVYK VALUES('0000038',20220531,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',95,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4e53',X'636d59680e625a6155690102020202020203',95);
INSERT INTO UCTYVYK VALUES('0000040',20220716,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',96,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4b',X'636d59680e625a6155690102020202020203',96);
INSERT INTO UCTYVYK VALUES('0000040',20220716,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',97,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4b',X'636d59680e625a6155690102020202020203',97);
INSERT INTO UCTYVYK VALUES('0000040',20220716,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',98,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4b',X'636d59680e625a6155690102020202020203',98);
INSERT INTO UCTYVYK VALUES('0000040',20220716,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',99,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4b',X'636d59680e625a6155690102020202020203',99);
INSERT INTO UCTYVYK VALUES('0000040',20220716,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',100,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4b',X'636d59680e625a6155690102020202020203',100);
INSERT INTO UCTYVYK VALUES('0000042',20220831,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',101,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4d',X'636d59680e625a6155690102020202020203',101);
INSERT INTO UCTYVYK VALUES('0000042',20220831,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',102,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4d',X'636d59680e625a6155690102020202020203',102);
INSERT INTO UCTYVYK VALUES('0000042',20220831,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',103,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4d',X'636d59680e625a6155690102020202020203',103);
INSERT INTO UCTYVYK VALUES('0000042',20220831,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',104,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4d',X'636d59680e625a6155690102020202020203',104);
INSERT INTO UCTYVYK VALUES('0000042',20220831,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',105,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4d',X'636d59680e625a6155690102020202020203',105);
INSERT INTO UCTYVYK VALUES('0000044',20221015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',106,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4f',X'636d59680e625a6155690102020202020203',106);
INSERT INTO UCTYVYK VALUES('0000044',20221015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',107,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4f',X'636d59680e625a6155690102020202020203',107);
INSERT INTO UCTYVYK VALUES('0000044',20221015,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',108,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4f',X'636d59680e625a6155690102020202020203',108);
INSERT INTO UCTYVYK VALUES('0000044',20221015,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',109,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4f',X'636d59680e625a6155690102020202020203',109);
INSERT INTO UCTYVYK VALUES('0000044',20221015,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',110,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f4f',X'636d59680e625a6155690102020202020203',110);
INSERT INTO UCTYVYK VALUES('0000046',20221130,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',111,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f51',X'636d59680e625a6155690102020202020203',111);
INSERT INTO UCTYVYK VALUES('0000046',20221130,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',112,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f51',X'636d59680e625a6155690102020202020203',112);
INSERT INTO UCTYVYK VALUES('0000046',20221130,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',113,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f51',X'636d59680e625a6155690102020202020203',113);
INSERT INTO UCTYVYK VALUES('0000046',20221130,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',114,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f51',X'636d59680e625a6155690102020202020203',114);
INSERT INTO UCTYVYK VALUES('0000046',20221130,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',115,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f51',X'636d59680e625a6155690102020202020203',115);
INSERT INTO UCTYVYK VALUES('0000048',20230114,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',116,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f53',X'636d59680e625a6155690102020202020203',116);
INSERT INTO UCTYVYK VALUES('0000048',20230114,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',117,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f53',X'636d59680e625a6155690102020202020203',117);
INSERT INTO UCTYVYK VALUES('0000048',20230114,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',118,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f53',X'636d59680e625a6155690102020202020203',118);
INSERT INTO UCTYVYK VALUES('0000048',20230114,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',119,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f53',X'636d59680e625a6155690102020202020203',119);
INSERT INTO UCTYVYK VALUES('0000048',20230114,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',120,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b4f53',X'636d59680e625a6155690102020202020203',120);
INSERT INTO UCTYVYK VALUES('0000050',20230301,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',121,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504b',X'636d59680e625a6155690102020202020203',121);
INSERT INTO UCTYVYK VALUES('0000050',20230301,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',122,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504b',X'636d59680e625a6155690102020202020203',122);
INSERT INTO UCTYVYK VALUES('0000050',20230301,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',123,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504b',X'636d59680e625a6155690102020202020203',123);
INSERT INTO UCTYVYK VALUES('0000050',20230301,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',124,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504b',X'636d59680e625a6155690102020202020203',124);
INSERT INTO UCTYVYK VALUES('0000050',20230301,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',125,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504b',X'636d59680e625a6155690102020202020203',125);
INSERT INTO UCTYVYK VALUES('0000052',20230416,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',126,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504d',X'636d59680e625a6155690102020202020203',126);
INSERT INTO UCTYVYK VALUES('0000052',20230416,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',127,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504d',X'636d59680e625a6155690102020202020203',127);
INSERT INTO UCTYVYK VALUES('0000052',20230416,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',128,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504d',X'636d59680e625a6155690102020202020203',128);
INSERT INTO UCTYVYK VALUES('0000052',20230416,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',129,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504d',X'636d59680e625a6155690102020202020203',129);
INSERT INTO UCTYVYK VALUES('0000052',20230416,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',130,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504d',X'636d59680e625a6155690102020202020203',130);
INSERT INTO UCTYVYK VALUES('0000054',20230531,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',131,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504f',X'636d59680e625a6155690102020202020203',131);
INSERT INTO UCTYVYK VALUES('0000054',20230531,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',132,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504f',X'636d59680e625a6155690102020202020203',132);
INSERT INTO UCTYVYK VALUES('0000054',20230531,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',133,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504f',X'636d59680e625a6155690102020202020203',133);
INSERT INTO UCTYVYK VALUES('0000054',20230531,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',134,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504f',X'636d59680e625a6155690102020202020203',134);
INSERT INTO UCTYVYK VALUES('0000054',20230531,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',135,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b504f',X'636d59680e625a6155690102020202020203',135);
INSERT INTO UCTYVYK VALUES('0000056',20230716,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',136,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5051',X'636d59680e625a6155690102020202020203',136);
INSERT INTO UCTYVYK VALUES('0000056',20230716,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',137,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5051',X'636d59680e625a6155690102020202020203',137);
INSERT INTO UCTYVYK VALUES('0000056',20230716,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',138,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5051',X'636d59680e625a6155690102020202020203',138);
INSERT INTO UCTYVYK VALUES('0000056',20230716,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',139,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5051',X'636d59680e625a6155690102020202020203',139);
INSERT INTO UCTYVYK VALUES('0000056',20230716,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',140,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5051',X'636d59680e625a6155690102020202020203',140);
INSERT INTO UCTYVYK VALUES('0000058',20230831,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',141,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5053',X'636d59680e625a6155690102020202020203',141);
INSERT INTO UCTYVYK VALUES('0000058',20230831,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',142,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5053',X'636d59680e625a6155690102020202020203',142);
INSERT INTO UCTYVYK VALUES('0000058',20230831,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',143,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5053',X'636d59680e625a6155690102020202020203',143);
INSERT INTO UCTYVYK VALUES('0000058',20230831,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',144,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5053',X'636d59680e625a6155690102020202020203',144);
INSERT INTO UCTYVYK VALUES('0000058',20230831,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',145,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5053',X'636d59680e625a6155690102020202020203',145);
INSERT INTO UCTYVYK VALUES('0000060',20231015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',146,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514b',X'636d59680e625a6155690102020202020203',146);
INSERT INTO UCTYVYK VALUES('0000060',20231015,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',147,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514b',X'636d59680e625a6155690102020202020203',147);
INSERT INTO UCTYVYK VALUES('0000060',20231015,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',148,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514b',X'636d59680e625a6155690102020202020203',148);
INSERT INTO UCTYVYK VALUES('0000060',20231015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',149,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514b',X'636d59680e625a6155690102020202020203',149);
INSERT INTO UCTYVYK VALUES('0000060',20231015,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',150,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514b',X'636d59680e625a6155690102020202020203',150);
INSERT INTO UCTYVYK VALUES('0000062',20231130,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',151,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514d',X'636d59680e625a6155690102020202020203',151);
INSERT INTO UCTYVYK VALUES('0000062',20231130,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',152,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514d',X'636d59680e625a6155690102020202020203',152);
INSERT INTO UCTYVYK VALUES('0000062',20231130,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',153,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514d',X'636d59680e625a6155690102020202020203',153);
INSERT INTO UCTYVYK VALUES('0000062',20231130,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',154,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514d',X'636d59680e625a6155690102020202020203',154);
INSERT INTO UCTYVYK VALUES('0000062',20231130,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',155,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514d',X'636d59680e625a6155690102020202020203',155);
INSERT INTO UCTYVYK VALUES('0000064',20240115,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',156,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514f',X'636d59680e625a6155690102020202020203',156);
INSERT INTO UCTYVYK VALUES('0000064',20240115,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',157,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514f',X'636d59680e625a6155690102020202020203',157);
INSERT INTO UCTYVYK VALUES('0000064',20240115,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',158,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514f',X'636d59680e625a6155690102020202020203',158);
INSERT INTO UCTYVYK VALUES('0000064',20240115,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',159,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514f',X'636d59680e625a6155690102020202020203',159);
INSERT INTO UCTYVYK VALUES('0000064',20240115,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',160,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b514f',X'636d59680e625a6155690102020202020203',160);
INSERT INTO UCTYVYK VALUES('0000066',20240229,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',161,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5151',X'636d59680e625a6155690102020202020203',161);
INSERT INTO UCTYVYK VALUES('0000066',20240229,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',162,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5151',X'636d59680e625a6155690102020202020203',162);
INSERT INTO UCTYVYK VALUES('0000066',20240229,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',163,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5151',X'636d59680e625a6155690102020202020203',163);
INSERT INTO UCTYVYK VALUES('0000066',20240229,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',164,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5151',X'636d59680e625a6155690102020202020203',164);
INSERT INTO UCTYVYK VALUES('0000066',20240229,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',165,3,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5151',X'636d59680e625a6155690102020202020203',165);
INSERT INTO UCTYVYK VALUES('0000068',20240415,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',166,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5153',X'636d59680e625a6155690102020202020203',166);
INSERT INTO UCTYVYK VALUES('0000068',20240415,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',167,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5153',X'636d59680e625a6155690102020202020203',167);
INSERT INTO UCTYVYK VALUES('0000068',20240415,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',168,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5153',X'636d59680e625a6155690102020202020203',168);
INSERT INTO UCTYVYK VALUES('0000068',20240415,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',169,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5153',X'636d59680e625a6155690102020202020203',169);
INSERT INTO UCTYVYK VALUES('0000068',20240415,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','X',170,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5153',X'636d59680e625a6155690102020202020203',170);
INSERT INTO UCTYVYK VALUES('0000070',20240531,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',171,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524b',X'636d59680e625a6155690102020202020203',171);
INSERT INTO UCTYVYK VALUES('0000070',20240531,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',172,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524b',X'636d59680e625a6155690102020202020203',172);
INSERT INTO UCTYVYK VALUES('0000070',20240531,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',173,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524b',X'636d59680e625a6155690102020202020203',173);
INSERT INTO UCTYVYK VALUES('0000070',20240531,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',174,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524b',X'636d59680e625a6155690102020202020203',174);
INSERT INTO UCTYVYK VALUES('0000070',20240531,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',175,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524b',X'636d59680e625a6155690102020202020203',175);
INSERT INTO UCTYVYK VALUES('0000072',20240715,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',176,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524d',X'636d59680e625a6155690102020202020203',176);
INSERT INTO UCTYVYK VALUES('0000072',20240715,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',177,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524d',X'636d59680e625a6155690102020202020203',177);
INSERT INTO UCTYVYK VALUES('0000072',20240715,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',178,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524d',X'636d59680e625a6155690102020202020203',178);
INSERT INTO UCTYVYK VALUES('0000072',20240715,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',179,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524d',X'636d59680e625a6155690102020202020203',179);
INSERT INTO UCTYVYK VALUES('0000072',20240715,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',180,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524d',X'636d59680e625a6155690102020202020203',180);
INSERT INTO UCTYVYK VALUES('0000074',20240830,'09119',1,35,800,'001','','',3850,'MUDr.Lékař','X',181,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524f',X'636d59680e625a6155690102020202020203',181);
INSERT INTO UCTYVYK VALUES('0000074',20240830,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',182,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524f',X'636d59680e625a6155690102020202020203',182);
INSERT INTO UCTYVYK VALUES('0000074',20240830,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',183,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524f',X'636d59680e625a6155690102020202020203',183);
INSERT INTO UCTYVYK VALUES('0000074',20240830,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',184,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524f',X'636d59680e625a6155690102020202020203',184);
INSERT INTO UCTYVYK VALUES('0000074',20240830,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',185,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b524f',X'636d59680e625a6155690102020202020203',185);
INSERT INTO UCTYVYK VALUES('0000076',20241015,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',186,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5251',X'636d59680e625a6155690102020202020203',186);
INSERT INTO UCTYVYK VALUES('0000076',20241015,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',187,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5251',X'636d59680e625a6155690102020202020203',187);
INSERT INTO UCTYVYK VALUES('0000076',20241015,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',188,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5251',X'636d59680e625a6155690102020202020203',188);
INSERT INTO UCTYVYK VALUES('0000076',20241015,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',189,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5251',X'636d59680e625a6155690102020202020203',189);
INSERT INTO UCTYVYK VALUES('0000076',20241015,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',190,2,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5251',X'636d59680e625a6155690102020202020203',190);
INSERT INTO UCTYVYK VALUES('0000078',20241129,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','X',191,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5253',X'636d59680e625a6155690102020202020203',191);
INSERT INTO UCTYVYK VALUES('0000078',20241129,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',192,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5253',X'636d59680e625a6155690102020202020203',192);
INSERT INTO UCTYVYK VALUES('0000078',20241129,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',193,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5253',X'636d59680e625a6155690102020202020203',193);
INSERT INTO UCTYVYK VALUES('0000078',20241129,'01441',1,15,1200,'001','','',1650,'MUDr.Lékař','X',194,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5253',X'636d59680e625a6155690102020202020203',194);
INSERT INTO UCTYVYK VALUES('0000078',20241129,'09215',1,40,500,'001','','',4400,'MUDr.Lékař','X',195,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b5253',X'636d59680e625a6155690102020202020203',195);
INSERT INTO UCTYVYK VALUES('0000080',20250114,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',196,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534b',X'636d59680e625a6155690102020202020203',196);
INSERT INTO UCTYVYK VALUES('0000080',20250114,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',197,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534b',X'636d59680e625a6155690102020202020203',197);
INSERT INTO UCTYVYK VALUES('0000080',20250114,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','X',198,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534b',X'636d59680e625a6155690102020202020203',198);
INSERT INTO UCTYVYK VALUES('0000080',20250114,'01024',1,120,0,'001','','',13200,'MUDr.Lékař','X',199,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534b',X'636d59680e625a6155690102020202020203',199);
INSERT INTO UCTYVYK VALUES('0000080',20250114,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','X',200,1,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534b',X'636d59680e625a6155690102020202020203',200);
INSERT INTO UCTYVYK VALUES('0000082',20250323,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','',201,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534d',X'636d59680e625a6155690102020202020203',201);
INSERT INTO UCTYVYK VALUES('0000082',20250323,'01023',1,180,0,'001','','',19800,'MUDr.Lékař','',202,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534d',X'636d59680e625a6155690102020202020203',202);
INSERT INTO UCTYVYK VALUES('0000082',20250323,'01021',1,400,0,'001','','',44000,'MUDr.Lékař','',203,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534d',X'636d59680e625a6155690102020202020203',203);
INSERT INTO UCTYVYK VALUES('0000082',20250323,'02125',1,140,0,'001','','',15400,'MUDr.Lékař','',204,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534d',X'636d59680e625a6155690102020202020203',204);
INSERT INTO UCTYVYK VALUES('0000082',20250323,'09543',1,200,0,'001','','',22000,'MUDr.Lékař','',205,4,0,0,0,0,'Vzor','',20250301000000,0,0,X'4b4b4b4b4b534d',X'636d59680e625a6155690102020202020203',205);
CREATE TABLE IF NOT EXISTS "UHRADY" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "txt" TEXT NOT NULL DEFAULT '',
  "sub" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UHRADY",[["kod","C",1,0,"Kód náhrady","",""],["naz","C",60,0,"Název","",""],["txt","C",254,0,"Text","",""],["sub","C",60,0,"Subjekt","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Náhrady za zdravotní péči","vl_zurnal"] */
);
INSERT INTO UHRADY VALUES('1','Úraz zaviněný jinou osobou','','',1,0,'Vzor','',20250301000000,0,0,X'4c',1);
INSERT INTO UHRADY VALUES('3','Pracovní úraz','','',2,0,'Vzor','',20250301000000,0,0,X'4e',2);
CREATE TABLE IF NOT EXISTS "UKOLY" (
  "jmeno" TEXT NOT NULL DEFAULT '',
  "ukol" TEXT NOT NULL DEFAULT '',
  "zadano" INTEGER NOT NULL DEFAULT 0,
  "termin" INTEGER NOT NULL DEFAULT 0,
  "splneno" INTEGER NOT NULL DEFAULT 0,
  "upozorneni" INTEGER NOT NULL DEFAULT 0,
  "komu" TEXT NOT NULL DEFAULT '',
  "kolikdni" INTEGER NOT NULL DEFAULT 0,
  "popis" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_ukol" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_komu" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UKOLY",[["jmeno","C",30,0,"JMENO","",""],["ukol","C",40,0,"UKOL","",""],["zadano","D",0,0,"ZADANO","",""],["termin","D",0,0,"TERMIN","",""],["splneno","D",0,0,"SPLNENO","",""],["upozorneni","L",0,0,"UPOZORNENI","",""],["komu","C",30,0,"KOMU","",""],["kolikdni","N",2,0,"KOLIKDNI","",""],["popis","M",0,0,"POPIS","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["splneno",[],false,0,false,"splneno"],["termin",[],false,0,false,"termin"],["zadano",[],false,0,false,"zadano"],["ukol",[],true,0,false,"ukol"],["jmeno",[],true,0,false,"jmeno"],["komu",[["komu",0,0,0,"",""],["jmeno",10,0,0,"",""]],true,0,false,"komu + left(jmeno, 10)"]],"Evidence úkolů","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "VYKAZA" (
  "vdat" INTEGER NOT NULL DEFAULT 0,
  "vrod" TEXT NOT NULL DEFAULT '',
  "vkod" TEXT NOT NULL DEFAULT '',
  "vdg1" TEXT NOT NULL DEFAULT '',
  "vnah" TEXT NOT NULL DEFAULT '',
  "vodb" TEXT NOT NULL DEFAULT '',
  "vpoj" TEXT NOT NULL DEFAULT '',
  "vbod" INTEGER NOT NULL DEFAULT 0,
  "pma" INTEGER NOT NULL DEFAULT 0,
  "cenbod" INTEGER NOT NULL DEFAULT 0,
  "provedl" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_vodb" BLOB NOT NULL DEFAULT x'',
  "_key_vrod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["VYKAZA",[["vdat","D",0,0,"Datum","",""],["vrod","C",13,0,"Rodné číslo","99-99-99/9999",""],["vkod","C",5,0,"Kód výkonu","",""],["vdg1","C",5,0,"Diagnóza","",""],["vnah","C",1,0,"Náhrady","",""],["vodb","C",3,0,"Odbornost","",""],["vpoj","C",3,0,"Pojišťovna","",""],["vbod","N",5,0,"Body","",""],["pma","N",8,2,"PMA","",""],["cenbod","N",8,2,"Cena bodů","",""],["provedl","C",30,0,"Lékař","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["vodb",[],false,0,false,"vodb"],["vdat",[],false,0,false,"vdat"],["vrod",[],false,0,false,"vrod"]],"Výkaz nepravidelné péče","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "VYKONY" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "vys" TEXT NOT NULL DEFAULT '',
  "ome" TEXT NOT NULL DEFAULT '',
  "omo" TEXT NOT NULL DEFAULT '',
  "ctn" INTEGER NOT NULL DEFAULT 0,
  "bod" INTEGER NOT NULL DEFAULT 0,
  "pma" INTEGER NOT NULL DEFAULT 0,
  "pmz" INTEGER NOT NULL DEFAULT 0,
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "kat" TEXT NOT NULL DEFAULT '',
  "pojistov" TEXT NOT NULL DEFAULT '',
  "pjp" TEXT NOT NULL DEFAULT '',
  "cenbod" INTEGER NOT NULL DEFAULT 0,
  "zivot" INTEGER NOT NULL DEFAULT 0,
  "zivotdny" INTEGER NOT NULL DEFAULT 0,
  "zivotkra" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["VYKONY",[["kod","C",5,0,"Kód výkonu","",""],["naz","C",254,0,"Název","",""],["vys","C",254,0,"Vysvětlivky","",""],["ome","C",5,0,"Omez.místem","",""],["omo","C",30,0,"Omez.odbornosti","",""],["ctn","N",6,1,"Čas","",""],["bod","N",6,0,"Body","",""],["pma","N",7,0,"PMA","",""],["pmz","N",7,0,"PMZ","",""],["mfc","N",8,2,"","",""],["kat","C",2,0,"Kat.úhrady","",""],["pojistov","C",3,0,"Pojišťovna","",""],["pjp","C",1,0,"Příznak","",""],["cenbod","N",4,2,"Sazba za bod","",""],["zivot","N",3,0,"Životnost měsíců","",""],["zivotdny","N",3,0,"Životnost dnů","",""],["zivotkra","N",3,0,"Životnost krát","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[["kod",0,0,0,"",""],["pojistov",0,0,0,"",""]],true,0,false,"kod + pojistov"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"]],"Sazebník výkonů","vl_zurnal"] */
);
INSERT INTO VYKONY VALUES('01021','Komplexní vyšetření','','','',0,400,0,0,0,'','','',0,0,0,0,1,0,'Vzor','',20250301000000,0,0,X'4b4c4b4d4c',X'61656366625a70645f01020202020202020203',1);
INSERT INTO VYKONY VALUES('01023','Cílené vyšetření','','','',0,180,0,0,0,'','','',0,0,0,0,2,0,'Vzor','',20250301000000,0,0,X'4b4c4b4d4e',X'575f625a645a026e716b01020302020203',2);
INSERT INTO VYKONY VALUES('01024','Kontrolní vyšetření','','','',0,120,0,0,0,'','','',0,0,0,0,3,0,'Vzor','',20250301000000,0,0,X'4b4c4b4d4f',X'6165646c686562645f01020202020202020203',3);
INSERT INTO VYKONY VALUES('01441','Stanovení glukózy','','','',0,15,12,0,0,'','','',0,0,0,0,4,0,'Vzor','',20250301000000,0,0,X'4b4c4f4f4c',X'6a6c5564656e5a645f01020202020202020203',4);
INSERT INTO VYKONY VALUES('02125','Očkování','','','',0,140,0,0,0,'','','',0,0,0,0,5,0,'Vzor','',20250301000000,0,0,X'4b4d4c4d50',X'655861656e55645f010202020202030203',5);
INSERT INTO VYKONY VALUES('09119','Odběr krve ze žíly','','','',0,35,8,0,0,'','','',0,0,0,0,6,0,'Vzor','',20250301000000,0,0,X'4b544c4c54',X'6559565a680261686e5a0102020204',6);
INSERT INTO VYKONY VALUES('09215','Injekce','','','',0,40,5,0,0,'','','',0,0,0,0,7,0,'Vzor','',20250301000000,0,0,X'4b544d4c50',X'5f64605a61575a',7);
INSERT INTO VYKONY VALUES('09543','Klinické vyšetření','','','',0,200,0,0,0,'','','',0,0,0,0,8,0,'Vzor','',20250301000000,0,0,X'4b54504f4e',X'61625f645f57615a026e010202020202020203',8);
CREATE TABLE IF NOT EXISTS "VYKONYDG" (
  "kod" TEXT NOT NULL DEFAULT '',
  "dia" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["VYKONYDG",[["kod","C",5,0,"Kód výkonu","",""],["dia","C",5,0,"Diagnóza","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Diagnózy k výkonům","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "ZIVOT" (
  "kod" TEXT NOT NULL DEFAULT '',
  "mesicu" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["ZIVOT",[["kod","C",7,0,"KOD","",""],["mesicu","N",3,0,"MESICU","",""],["id","I",0,0,"ID","",""],["id_hlava","I",0,0,"ID_HLAVA","",""],["vystavil","C",30,0,"VYSTAVIL","",""],["opravil","C",30,0,"OPRAVIL","",""],["datvyst","T",0,0,"DATVYST","",""],["datopr","T",0,0,"DATOPR","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"]],"Životnost (nepoužívá se)","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "MEDIA" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "computer" TEXT NOT NULL DEFAULT '',
  "user" TEXT NOT NULL DEFAULT '',
  "form" TEXT NOT NULL DEFAULT '',
  "table" TEXT NOT NULL DEFAULT '',
  "id_table" INTEGER NOT NULL DEFAULT 0,
  "address" TEXT NOT NULL DEFAULT '',
  "descript" TEXT NOT NULL DEFAULT '',
  "addr_typ" INTEGER NOT NULL DEFAULT 0,
  "drive_typ" INTEGER NOT NULL DEFAULT 0,
  "visible" INTEGER NOT NULL DEFAULT 0,
  "stav" TEXT NOT NULL DEFAULT '',
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_computer" BLOB NOT NULL DEFAULT x'',
  "_key_user" BLOB NOT NULL DEFAULT x'',
  "_key_form" BLOB NOT NULL DEFAULT x'',
  "_key_table" BLOB NOT NULL DEFAULT x'',
  "_key_id_table" BLOB NOT NULL DEFAULT x'',
  "_key_id_tablm" BLOB NOT NULL DEFAULT x'',
  "_key_id_tablu" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["MEDIA",[["id","I",0,0,"","",""],["computer","C",15,0,"","",""],["user","C",30,0,"","",""],["form","C",15,0,"","",""],["table","C",15,0,"","",""],["id_table","I",0,0,"","",""],["address","C",80,0,"","",""],["descript","C",80,0,"","",""],["addr_typ","N",1,0,"","",""],["drive_typ","N",1,0,"","",""],["visible","L",0,0,"","",""],["stav","C",15,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["computer",[],false,0,false,"computer"],["user",[],true,0,false,"user"],["form",[],false,0,false,"form"],["table",[],false,0,false,"table"],["id_table",[["table",0,1,0,"",""],["id_table",8,0,0,"",""]],false,0,false,"upper(table) + str(id_table, 8)"],["visible",[],false,0,false,"visible"],["id_tablm",[["table",0,1,0,"",""],["id_table",8,0,0,"",""],["addr_typ",0,2,5,"U","M"]],false,0,false,"upper(table) + str(id_table, 8) + iif(addr_typ = 5, \"U\", \"M\")"],["id",[],false,1,false,"id"],["id_tablu",[["table",0,1,0,"",""],["id_table",8,0,0,"",""],["addr_typ",0,2,5,"U","M"],["visible",0,0,0,"",""],["user",0,0,0,"",""]],false,0,false,"upper(table) + str(id_table, 8) + iif(addr_typ = 5, \"U\", \"M\") + transform(visible) + user"]],"Multimediální přílohy","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "NADS" (
  "cislo" TEXT NOT NULL DEFAULT '',
  "datum1" INTEGER NOT NULL DEFAULT 0,
  "hrod" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "cena1" INTEGER NOT NULL DEFAULT 0,
  "zp_platby" TEXT NOT NULL DEFAULT '',
  "cena2" INTEGER NOT NULL DEFAULT 0,
  "datum2" INTEGER NOT NULL DEFAULT 0,
  "souhlas" TEXT NOT NULL DEFAULT '',
  "lekar" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hrod" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_cislo" BLOB NOT NULL DEFAULT x'',
  "_key_souhlas" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["NADS",[["cislo","C",5,0,"Č.dokladu","",""],["datum1","D",0,0,"Datum","",""],["hrod","C",13,0,"Rodné číslo","99-99-99/9999",""],["jmeno","C",20,0,"Jméno","",""],["cena1","N",8,2,"Částka Kč","",""],["zp_platby","C",1,0,"","",""],["cena2","N",8,2,"Nadstandard","",""],["datum2","D",0,0,"","",""],["souhlas","C",1,0,"Souhlas","",""],["lekar","C",30,0,"Lékař","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["hrod",[],true,0,false,"hrod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["cislo",[],true,0,false,"cislo"],["id",[],false,1,false,"id"],["souhlas",[],false,0,false,"souhlas"],["cena2",[],false,0,false,"cena2"],["cena1",[],false,0,false,"cena1"],["datum1",[],false,0,false,"datum1"]],"Návrh nadstandardního ošetření","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "NADSL" (
  "cislo" TEXT NOT NULL DEFAULT '',
  "vdat" INTEGER NOT NULL DEFAULT 0,
  "vkod" TEXT NOT NULL DEFAULT '',
  "vpoc" INTEGER NOT NULL DEFAULT 0,
  "vcena1" INTEGER NOT NULL DEFAULT 0,
  "vcena2" INTEGER NOT NULL DEFAULT 0,
  "vtyp" TEXT NOT NULL DEFAULT '',
  "provedl" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_cislo" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["NADSL",[["cislo","C",5,0,"Č.dokladu","",""],["vdat","D",0,0,"Datum","",""],["vkod","C",7,0,"Kód","",""],["vpoc","N",6,2,"Počet","",""],["vcena1","N",8,2,"Cena/J","",""],["vcena2","N",8,2,"Nads/J","",""],["vtyp","C",1,0,"Typ ","",""],["provedl","C",30,0,"Provedl","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["cislo",[],true,0,false,"cislo"],["id",[],false,1,false,"id"]],"Návrh nadstandardního ošetření - léky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "NADSV" (
  "cislo" TEXT NOT NULL DEFAULT '',
  "vdat" INTEGER NOT NULL DEFAULT 0,
  "vkod" TEXT NOT NULL DEFAULT '',
  "vpoc" INTEGER NOT NULL DEFAULT 0,
  "vcena1" INTEGER NOT NULL DEFAULT 0,
  "vcena2" INTEGER NOT NULL DEFAULT 0,
  "varianta" TEXT NOT NULL DEFAULT '',
  "provedl" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_cislo" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["NADSV",[["cislo","C",5,0,"Č.dokladu","",""],["vdat","D",0,0,"Datum","",""],["vkod","C",5,0,"Kód","",""],["vpoc","N",1,0,"Počet","",""],["vcena1","N",8,2,"Cena/J","",""],["vcena2","N",8,2,"Nads/J","",""],["varianta","C",1,0,"Varianta","",""],["provedl","C",30,0,"Provedl","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["cislo",[],true,0,false,"cislo"],["id",[],false,1,false,"id"]],"Návrh nadstandardního ošetření - výkony","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DAVKY" (
  "mes" TEXT NOT NULL DEFAULT '',
  "rok" TEXT NOT NULL DEFAULT '',
  "poj" TEXT NOT NULL DEFAULT '',
  "char" TEXT NOT NULL DEFAULT '',
  "icz" TEXT NOT NULL DEFAULT '',
  "kdavka" TEXT NOT NULL DEFAULT '',
  "fdavka" TEXT NOT NULL DEFAULT '',
  "poznamka" TEXT NOT NULL DEFAULT '',
  "pocjedpoj" INTEGER NOT NULL DEFAULT 0,
  "kapcena" INTEGER NOT NULL DEFAULT 0,
  "pauscena" INTEGER NOT NULL DEFAULT 0,
  "maxuhrada" INTEGER NOT NULL DEFAULT 0,
  "pocdav" INTEGER NOT NULL DEFAULT 0,
  "sumpocdokl" INTEGER NOT NULL DEFAULT 0,
  "sumbody" INTEGER NOT NULL DEFAULT 0,
  "summatkc" INTEGER NOT NULL DEFAULT 0,
  "sumcena" INTEGER NOT NULL DEFAULT 0,
  "sumcenbod" INTEGER NOT NULL DEFAULT 0,
  "celkemkc" INTEGER NOT NULL DEFAULT 0,
  "vdavkachkc" INTEGER NOT NULL DEFAULT 0,
  "fakdavobd" TEXT NOT NULL DEFAULT '',
  "fakcislo" TEXT NOT NULL DEFAULT '',
  "fakvystav" INTEGER NOT NULL DEFAULT 0,
  "faksplat" INTEGER NOT NULL DEFAULT 0,
  "odeslana" INTEGER NOT NULL DEFAULT 0,
  "kdavka_eu" TEXT NOT NULL DEFAULT '',
  "fdavka_eu" TEXT NOT NULL DEFAULT '',
  "poznam_eu" TEXT NOT NULL DEFAULT '',
  "pocdav_eu" INTEGER NOT NULL DEFAULT 0,
  "sumpocd_eu" INTEGER NOT NULL DEFAULT 0,
  "sumbody_eu" INTEGER NOT NULL DEFAULT 0,
  "summat_eu" INTEGER NOT NULL DEFAULT 0,
  "sumcena_eu" INTEGER NOT NULL DEFAULT 0,
  "sumcenb_eu" INTEGER NOT NULL DEFAULT 0,
  "celkem_eu" INTEGER NOT NULL DEFAULT 0,
  "vdavkac_eu" INTEGER NOT NULL DEFAULT 0,
  "fakdavo_eu" TEXT NOT NULL DEFAULT '',
  "fakcis_eu" TEXT NOT NULL DEFAULT '',
  "fakvyst_eu" INTEGER NOT NULL DEFAULT 0,
  "fakspl_eu" INTEGER NOT NULL DEFAULT 0,
  "odesla_eu" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rok" BLOB NOT NULL DEFAULT x'',
  "_key_mes" BLOB NOT NULL DEFAULT x'',
  "_key_char" BLOB NOT NULL DEFAULT x'',
  "_key_poj" BLOB NOT NULL DEFAULT x'',
  "_key_icz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["DAVKY",[["mes","C",2,0,"Měsíc","",""],["rok","C",4,0,"Rok","",""],["poj","C",3,0,"Pojišťovna","",""],["char","C",1,0,"Char.dávky","",""],["icz","C",8,0,"IČZ","",""],["kdavka","C",254,0,"KDAVKA","",""],["fdavka","C",254,0,"FDAVKA","",""],["poznamka","C",128,0,"Poznámka","",""],["pocjedpoj","N",10,2,"Poč.jed.pojištěnců","",""],["kapcena","N",18,2,"Kapit.platba","",""],["pauscena","N",18,2,"Paušál","",""],["maxuhrada","N",18,2,"Max. úhrada","",""],["pocdav","N",6,0,"Počet dávek","",""],["sumpocdokl","N",10,0,"Poč.dokladů","",""],["sumbody","N",16,0,"Body","",""],["summatkc","N",18,2,"Př.materiál","",""],["sumcena","N",18,2,"Léčiva","",""],["sumcenbod","N",18,2,"Cena bodů","",""],["celkemkc","N",18,2,"Celkem Kč","",""],["vdavkachkc","N",18,2,"V dávkách Kč","",""],["fakdavobd","C",1,0,"Faktura D/O","",""],["fakcislo","C",10,0,"Č.faktury","",""],["fakvystav","D",0,0,"Dat.vystavení","",""],["faksplat","D",0,0,"Dat.splatnosti","",""],["odeslana","D",0,0,"Dat.odeslání","",""],["kdavka_eu","C",254,0,"EU KDAVKA","",""],["fdavka_eu","C",254,0,"EU FDAVKA","",""],["poznam_eu","C",4,0,"EU Poznámka","",""],["pocdav_eu","N",6,0,"EU Poč.dávek","",""],["sumpocd_eu","N",10,0,"EU Poč.dokladů","",""],["sumbody_eu","N",16,0,"EU Body","",""],["summat_eu","N",18,2,"EU Př.materiál","",""],["sumcena_eu","N",18,2,"EU Léčiva","",""],["sumcenb_eu","N",18,2,"EU Cena bodů","",""],["celkem_eu","N",18,2,"EU Celkem Kč","",""],["vdavkac_eu","N",18,2,"EU V dávkách Kč","",""],["fakdavo_eu","C",1,0,"EU Faktura D/O","",""],["fakcis_eu","C",10,0,"EU Č.faktury","",""],["fakvyst_eu","D",0,0,"EU Dat.vystavení","",""],["fakspl_eu","D",0,0,"EU Dat.splatnosti","",""],["odesla_eu","D",0,0,"EU Dat.odeslání","",""],["lekar","C",30,0,"Lékař","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["rok",[],false,0,false,"rok"],["mes",[],false,0,false,"mes"],["char",[],false,0,false,"char"],["poj",[],false,0,false,"poj"],["icz",[],false,0,false,"icz"],["celkemkc",[],false,0,false,"celkemkc"],["sumcena",[],false,0,false,"sumcena"],["summatkc",[],false,0,false,"summatkc"],["sumbody",[],false,0,false,"sumbody"],["pocdav",[],false,0,false,"pocdav"],["id",[],false,1,false,"id"],["sumcena_eu",[],false,0,false,"sumcena_eu"],["pocdav_eu",[],false,0,false,"pocdav_eu"],["sumbody_eu",[],false,0,false,"sumbody_eu"],["celkem_eu",[],false,0,false,"celkem_eu"],["summat_eu",[],false,0,false,"summat_eu"]],"Přehled vytvořených dávek","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DAVKYR" (
  "posldavka" INTEGER NOT NULL DEFAULT 0,
  "eu" TEXT NOT NULL DEFAULT '',
  "typdav" TEXT NOT NULL DEFAULT '',
  "pocdokl" INTEGER NOT NULL DEFAULT 0,
  "body" INTEGER NOT NULL DEFAULT 0,
  "matkc" INTEGER NOT NULL DEFAULT 0,
  "cena" INTEGER NOT NULL DEFAULT 0,
  "cenbod" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  _recno INTEGER PRIMARY KEY
  /* declaration ["DAVKYR",[["posldavka","N",6,0,"Č.dávky","",""],["eu","C",1,0,"Pojištěnci EU","",""],["typdav","C",2,0,"Typ dávky","",""],["pocdokl","N",4,0,"Poč.dokladů","",""],["body","N",9,0,"Body","",""],["matkc","N",12,2,"Př.materiál","",""],["cena","N",12,2,"Léčiva","",""],["cenbod","N",12,2,"Cnea bodů","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,1,false,"id"]],"Přehled vytvořených dávek - rozpis","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "REGPACR" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "prijmeni" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "hpoj" TEXT NOT NULL DEFAULT '',
  "dat_reg" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_hpoj" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_prijmeni" BLOB NOT NULL DEFAULT x'',
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["REGPACR",[["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["prijmeni","C",30,0,"Příjmení","",""],["jmeno","C",30,0,"Jméno","",""],["hpoj","C",3,0,"Pojišťovna","",""],["dat_reg","D",0,0,"Dat.registrace","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,1,false,"id"],["dat_reg",[],false,0,false,"dat_reg"],["hpoj",[],false,0,false,"hpoj"],["jmeno",[],false,0,false,"jmeno"],["prijmeni",[],false,0,false,"prijmeni"],["rod_cis",[],false,0,false,"rod_cis"]],"Přehled dávek registračních lístků - řádky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "REGPAC" (
  "mes" TEXT NOT NULL DEFAULT '',
  "rok" TEXT NOT NULL DEFAULT '',
  "poj" TEXT NOT NULL DEFAULT '',
  "char" TEXT NOT NULL DEFAULT '',
  "icz" TEXT NOT NULL DEFAULT '',
  "kdavka" TEXT NOT NULL DEFAULT '',
  "poznamka" TEXT NOT NULL DEFAULT '',
  "kapcena" INTEGER NOT NULL DEFAULT 0,
  "pocdav" INTEGER NOT NULL DEFAULT 0,
  "sumpocdokl" INTEGER NOT NULL DEFAULT 0,
  "sumbody" INTEGER NOT NULL DEFAULT 0,
  "summatkc" INTEGER NOT NULL DEFAULT 0,
  "sumcena" INTEGER NOT NULL DEFAULT 0,
  "sumcenbod" INTEGER NOT NULL DEFAULT 0,
  "celkemkc" INTEGER NOT NULL DEFAULT 0,
  "vdavkachkc" INTEGER NOT NULL DEFAULT 0,
  "odeslana" INTEGER NOT NULL DEFAULT 0,
  "posldavka" INTEGER NOT NULL DEFAULT 0,
  "typdav" TEXT NOT NULL DEFAULT '',
  "datregod" INTEGER NOT NULL DEFAULT 0,
  "datregdo" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rok" BLOB NOT NULL DEFAULT x'',
  "_key_mes" BLOB NOT NULL DEFAULT x'',
  "_key_char" BLOB NOT NULL DEFAULT x'',
  "_key_poj" BLOB NOT NULL DEFAULT x'',
  "_key_icz" BLOB NOT NULL DEFAULT x'',
  "_key_typdav" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["REGPAC",[["mes","C",2,0,"Měsíc","",""],["rok","C",4,0,"Rok","",""],["poj","C",3,0,"Pojišťovna","",""],["char","C",1,0,"Char.dávky","",""],["icz","C",8,0,"IČZ","",""],["kdavka","C",254,0,"KDAVKA","",""],["poznamka","C",128,0,"Poznámka","",""],["kapcena","N",18,2,"","",""],["pocdav","N",6,0,"Poč.dávek","",""],["sumpocdokl","N",10,0,"Poč.dokladů","",""],["sumbody","N",16,0,"","",""],["summatkc","N",18,2,"","",""],["sumcena","N",18,2,"","",""],["sumcenbod","N",18,2,"","",""],["celkemkc","N",18,2,"","",""],["vdavkachkc","N",18,2,"","",""],["odeslana","D",0,0,"Dat.odeslání","",""],["posldavka","N",6,0,"Číslo dávky","",""],["typdav","C",2,0,"Typ dávky","",""],["datregod","D",0,0,"Dat.registrace od","",""],["datregdo","D",0,0,"Dat.registrace do","",""],["lekar","C",30,0,"Lékař","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["rok",[],false,0,false,"rok"],["mes",[],false,0,false,"mes"],["char",[],false,0,false,"char"],["poj",[],false,0,false,"poj"],["icz",[],false,0,false,"icz"],["celkemkc",[],false,0,false,"celkemkc"],["sumcena",[],false,0,false,"sumcena"],["summatkc",[],false,0,false,"summatkc"],["sumbody",[],false,0,false,"sumbody"],["pocdav",[],false,0,false,"pocdav"],["id",[],false,1,false,"id"],["sumpocdokl",[],false,0,false,"sumpocdokl"],["typdav",[],false,0,false,"typdav"],["posldavka",[],false,0,false,"posldavka"]],"Přehled dávek registračních lístků","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "MINKALK" (
  "rok" TEXT NOT NULL DEFAULT '',
  "fond1" INTEGER NOT NULL DEFAULT 0,
  "fond2" INTEGER NOT NULL DEFAULT 0,
  "fond3" INTEGER NOT NULL DEFAULT 0,
  "fond" INTEGER NOT NULL DEFAULT 0,
  "mzdy1" INTEGER NOT NULL DEFAULT 0,
  "mzdy2" INTEGER NOT NULL DEFAULT 0,
  "mzdsocpr" INTEGER NOT NULL DEFAULT 0,
  "mzdzdrpr" INTEGER NOT NULL DEFAULT 0,
  "mzdsoc" INTEGER NOT NULL DEFAULT 0,
  "mzdzdr" INTEGER NOT NULL DEFAULT 0,
  "mzddoh" INTEGER NOT NULL DEFAULT 0,
  "mzdy" INTEGER NOT NULL DEFAULT 0,
  "prinakl1" INTEGER NOT NULL DEFAULT 0,
  "prinakl2" INTEGER NOT NULL DEFAULT 0,
  "prinakl" INTEGER NOT NULL DEFAULT 0,
  "prorez1" INTEGER NOT NULL DEFAULT 0,
  "prorez2" INTEGER NOT NULL DEFAULT 0,
  "prorez3" INTEGER NOT NULL DEFAULT 0,
  "prorez4" INTEGER NOT NULL DEFAULT 0,
  "prorez5" INTEGER NOT NULL DEFAULT 0,
  "prorez6" INTEGER NOT NULL DEFAULT 0,
  "prorez7" INTEGER NOT NULL DEFAULT 0,
  "prorez8" INTEGER NOT NULL DEFAULT 0,
  "prorez9" INTEGER NOT NULL DEFAULT 0,
  "prorez" INTEGER NOT NULL DEFAULT 0,
  "sprrez1" INTEGER NOT NULL DEFAULT 0,
  "sprrez2" INTEGER NOT NULL DEFAULT 0,
  "sprrez3" INTEGER NOT NULL DEFAULT 0,
  "sprrez4" INTEGER NOT NULL DEFAULT 0,
  "sprrez5" INTEGER NOT NULL DEFAULT 0,
  "sprrez6" INTEGER NOT NULL DEFAULT 0,
  "sprrez" INTEGER NOT NULL DEFAULT 0,
  "odpisy1" INTEGER NOT NULL DEFAULT 0,
  "odpisy" INTEGER NOT NULL DEFAULT 0,
  "popl1" INTEGER NOT NULL DEFAULT 0,
  "popl2" INTEGER NOT NULL DEFAULT 0,
  "popl3" INTEGER NOT NULL DEFAULT 0,
  "popl4" INTEGER NOT NULL DEFAULT 0,
  "popl5" INTEGER NOT NULL DEFAULT 0,
  "popl" INTEGER NOT NULL DEFAULT 0,
  "zisk1" INTEGER NOT NULL DEFAULT 0,
  "zisk2" INTEGER NOT NULL DEFAULT 0,
  "zisk" INTEGER NOT NULL DEFAULT 0,
  "danprij" INTEGER NOT NULL DEFAULT 0,
  "dannakl" INTEGER NOT NULL DEFAULT 0,
  "danzakl" INTEGER NOT NULL DEFAULT 0,
  "dannezd" INTEGER NOT NULL DEFAULT 0,
  "danodc1" INTEGER NOT NULL DEFAULT 0,
  "danodc2" INTEGER NOT NULL DEFAULT 0,
  "danodc3" INTEGER NOT NULL DEFAULT 0,
  "danpr" INTEGER NOT NULL DEFAULT 0,
  "dan" INTEGER NOT NULL DEFAULT 0,
  "soczaklpr" INTEGER NOT NULL DEFAULT 0,
  "soczakl" INTEGER NOT NULL DEFAULT 0,
  "socpr" INTEGER NOT NULL DEFAULT 0,
  "zdrpr" INTEGER NOT NULL DEFAULT 0,
  "soc" INTEGER NOT NULL DEFAULT 0,
  "zdr" INTEGER NOT NULL DEFAULT 0,
  "naklady" INTEGER NOT NULL DEFAULT 0,
  "minkalk" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rok" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["MINKALK",[["rok","C",4,0,"Rok","",""],["fond1","N",3,0,"","",""],["fond2","N",3,0,"","",""],["fond3","N",4,1,"","",""],["fond","N",6,0,"Fond prac.doby","",""],["mzdy1","N",7,0,"","",""],["mzdy2","N",7,0,"","",""],["mzdsocpr","N",6,2,"","",""],["mzdzdrpr","N",6,2,"","",""],["mzdsoc","N",7,0,"","",""],["mzdzdr","N",7,0,"","",""],["mzddoh","N",7,0,"","",""],["mzdy","N",7,0,"Mzdy","",""],["prinakl1","N",7,0,"","",""],["prinakl2","N",7,0,"","",""],["prinakl","N",7,0,"Přímé náklady","",""],["prorez1","N",7,0,"","",""],["prorez2","N",7,0,"","",""],["prorez3","N",7,0,"","",""],["prorez4","N",7,0,"","",""],["prorez5","N",7,0,"","",""],["prorez6","N",7,0,"","",""],["prorez7","N",7,0,"","",""],["prorez8","N",7,0,"","",""],["prorez9","N",7,0,"","",""],["prorez","N",7,0,"Provozní režie","",""],["sprrez1","N",7,0,"","",""],["sprrez2","N",7,0,"","",""],["sprrez3","N",7,0,"","",""],["sprrez4","N",7,0,"","",""],["sprrez5","N",7,0,"","",""],["sprrez6","N",7,0,"","",""],["sprrez","N",7,0,"Správní režie","",""],["odpisy1","N",7,0,"","",""],["odpisy","N",7,0,"Odpisy","",""],["popl1","N",7,0,"","",""],["popl2","N",7,0,"","",""],["popl3","N",7,0,"","",""],["popl4","N",7,0,"","",""],["popl5","N",7,0,"","",""],["popl","N",7,0,"Poplatky","",""],["zisk1","N",7,0,"","",""],["zisk2","N",7,0,"","",""],["zisk","N",7,0,"Zisk","",""],["danprij","N",7,0,"","",""],["dannakl","N",7,0,"","",""],["danzakl","N",7,0,"","",""],["dannezd","N",7,0,"","",""],["danodc1","N",7,0,"","",""],["danodc2","N",7,0,"","",""],["danodc3","N",7,0,"","",""],["danpr","N",6,2,"","",""],["dan","N",7,0,"Daň z příjmu","",""],["soczaklpr","N",6,2,"","",""],["soczakl","N",7,0,"","",""],["socpr","N",6,2,"","",""],["zdrpr","N",6,2,"","",""],["soc","N",7,0,"Soc.pojištění","",""],["zdr","N",7,0,"Zdr.pojištění","",""],["naklady","N",9,0,"Celk.náklady","",""],["minkalk","N",8,4,"Min.kalkulace","",""],["lekar","C",30,0,"Lekar","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["rok",[],false,0,false,"rok"],["id",[],false,1,false,"id"]],"Minutová kalkulace","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "AMBULEKY" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "orc" INTEGER NOT NULL DEFAULT 0,
  "lf" TEXT NOT NULL DEFAULT '',
  "uhr_vzp" INTEGER NOT NULL DEFAULT 0,
  "ekvt" INTEGER NOT NULL DEFAULT 0,
  "pl" INTEGER NOT NULL DEFAULT 0,
  "kat" TEXT NOT NULL DEFAULT '',
  "kat_pocet" INTEGER NOT NULL DEFAULT 0,
  "semakod" TEXT NOT NULL DEFAULT '',
  "semafor" BLOB NOT NULL DEFAULT x'',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["AMBULEKY",[["kod","C",7,0,"Kód","",""],["naz","C",70,0,"Název","",""],["orc","N",13,2,"Orient.cena","",""],["lf","C",20,0,"Lék.forma","",""],["uhr_vzp","N",13,2,"Úhrada VZP","",""],["ekvt","N",13,4,"Ekvivalent","",""],["pl","N",1,0,"Pozit.list","",""],["kat","C",1,0,"Kategorie","",""],["kat_pocet","N",3,0,"Třídění","",""],["semakod","C",3,0,"","",""],["semafor","G",0,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"],["id",[],false,1,false,"id"]],"Ambuleky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "CISCSSZ" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "id_datove" TEXT NOT NULL DEFAULT '',
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_vystavil" BLOB NOT NULL DEFAULT x'',
  "_key_opravil" BLOB NOT NULL DEFAULT x'',
  "_key_id_datove" BLOB NOT NULL DEFAULT x'',
  "_key_sys_dele" INTEGER NOT NULL DEFAULT 0,
  _recno INTEGER PRIMARY KEY
  /* declaration ["CISCSSZ",[["id","I",0,0,"","",""],["kod","C",3,0,"Kód","",""],["nazev","C",40,0,"Název","",""],["id_datove","C",10,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["nazev",[],true,0,false,"nazev"],["vystavil",[],true,0,false,"vystavil"],["opravil",[],true,0,false,"opravil"],["datvyst",[],true,0,false,"datvyst"],["datopr",[],true,0,false,"datopr"],["id_datove",[],true,0,false,"id_datove"],["id",[],true,1,false,"id"],["sys_dele",[["",0,4,0,"",""]],false,0,false,"!deleted()"]],"Číselník jednotek ČSSZ","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DRUHVYS" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["DRUHVYS",[["kod","C",10,0,"Kód","",""],["naz","C",60,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[],true,0,false,"naz"],["id",[],false,1,false,"id"]],"Druhy laboratorních a odborných vyšetření","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "VYSLEDKY" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "kod" TEXT NOT NULL DEFAULT '',
  "provedl" TEXT NOT NULL DEFAULT '',
  "dat_du" INTEGER NOT NULL DEFAULT 0,
  "ptext" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_provedl" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["VYSLEDKY",[["rod_cis","C",13,0,"Rodné číslo","99-99-99/9999",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["kod","C",10,0,"Vyšetření","",""],["provedl","C",40,0,"Provedl","",""],["dat_du","D",0,0,"Provedeno dne","",""],["ptext","M",0,0,"Text","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["kod",[],false,0,false,"kod"],["datum",[],false,0,false,"datum"],["jmeno",[],true,0,false,"jmeno"],["dat_du",[],false,0,false,"dat_du"],["provedl",[],true,0,false,"provedl"],["id",[],false,1,false,"id"]],"Výsledky laboratorních a odborných vyšetření","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "CISZEMI" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "stat" TEXT NOT NULL DEFAULT '',
  "stat_mezin" TEXT NOT NULL DEFAULT '',
  "kod3" TEXT NOT NULL DEFAULT '',
  "kod2" TEXT NOT NULL DEFAULT '',
  "telefon" TEXT NOT NULL DEFAULT '',
  "eu" INTEGER NOT NULL DEFAULT 0,
  "eudic" TEXT NOT NULL DEFAULT '',
  "prihranoi" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod2" BLOB NOT NULL DEFAULT x'',
  "_key_kod3" BLOB NOT NULL DEFAULT x'',
  "_key_stat" BLOB NOT NULL DEFAULT x'',
  "_key_stat_mezin" BLOB NOT NULL DEFAULT x'',
  "_key_vystavil" BLOB NOT NULL DEFAULT x'',
  "_key_opravil" BLOB NOT NULL DEFAULT x'',
  "_key_eudic" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["CISZEMI",[["id","I",0,0,"","",""],["stat","C",40,0,"Stát","",""],["stat_mezin","C",40,0,"Mezinárodní","",""],["kod3","C",3,0,"Kód 3místný","",""],["kod2","C",2,0,"Kód 2místný","",""],["telefon","C",4,0,"Telefon","",""],["eu","L",0,0,"EU","",""],["eudic","C",20,0,"EU DIČ","",""],["prihranoi","L",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod2",[],true,0,false,"kod2"],["kod3",[],true,0,false,"kod3"],["stat",[],true,0,false,"stat"],["stat_mezin",[],true,0,false,"stat_mezin"],["eu",[],false,0,false,"eu"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["vystavil",[],true,0,false,"vystavil"],["opravil",[],true,0,false,"opravil"],["datvyst",[],false,0,false,"datvyst"],["datopr",[],false,0,false,"datopr"],["eudic",[],false,0,false,"eudic"],["id",[],false,1,false,"id"]],"Číselník zemí","vl_zurnal"] */
);
INSERT INTO CISZEMI VALUES(1,'Česká republika','Czechia','203','CZ','+420',1,'',0,'','',0,0,0,X'5772',X'4d4b4e',X'585a6a615502685a666d56625f6155010202020203',X'57725a5e5f55',X'',X'',X'',1);
INSERT INTO CISZEMI VALUES(2,'Slovensko','Slovakia','703','SK','+421',1,'',0,'','',0,0,0,X'6a61',X'524b4e',X'6a62656e5a646a6165',X'6a62656e55615f55',X'',X'',X'',2);
INSERT INTO CISZEMI VALUES(3,'Polsko','Poland','616','PL','+48',1,'',0,'','',0,0,0,X'6662',X'514c51',X'6665626a6165',X'666562556459',X'',X'',X'',3);
INSERT INTO CISZEMI VALUES(4,'Německo','Germany','276','DE','+49',1,'',0,'','',0,0,0,X'595a',X'4d5251',X'645a635a576165010204',X'5c5a6863556471',X'',X'',X'',4);
INSERT INTO CISZEMI VALUES(5,'Rakousko','Austria','040','AT','+43',1,'',0,'','',0,0,0,X'556c',X'4b4f4b',X'685561656d6a6165',X'556d6a6c685f55',X'',X'',X'',5);
CREATE TABLE IF NOT EXISTS "CISZAM" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "popis" TEXT NOT NULL DEFAULT '',
  "poznamka" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["CISZAM",[["kod","C",1,0,"Kód","",""],["naz","C",60,0,"Název","",""],["popis","C",60,0,"Popis","",""],["poznamka","C",60,0,"Poznámka","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,1,false,"id"]],"Číselník druhů zaměstnání","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "DPECE" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["DPECE",[["kod","C",2,0,"Kód druhu péče","",""],["naz","C",80,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"]],"Druh péče","vl_zurnal"] */
);
INSERT INTO DPECE VALUES('01','Péče praktického lékaře',1,0,'','',0,0,0,X'4b4c',1);
INSERT INTO DPECE VALUES('29','Stomatologická péče',2,0,'','',0,0,0,X'4d54',2);
CREATE TABLE IF NOT EXISTS "HPN" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "typ" TEXT NOT NULL DEFAULT '',
  "icpe" TEXT NOT NULL DEFAULT '',
  "porcislo" TEXT NOT NULL DEFAULT '',
  "sszkod" TEXT NOT NULL DEFAULT '',
  "lekicz" TEXT NOT NULL DEFAULT '',
  "lekicpe" TEXT NOT NULL DEFAULT '',
  "zpetssz" TEXT NOT NULL DEFAULT '',
  "zpetdat" INTEGER NOT NULL DEFAULT 0,
  "adr1" TEXT NOT NULL DEFAULT '',
  "cis_pop" TEXT NOT NULL DEFAULT '',
  "cis_ori" TEXT NOT NULL DEFAULT '',
  "dodatek" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "adr2" TEXT NOT NULL DEFAULT '',
  "kod2" TEXT NOT NULL DEFAULT '',
  "sprpoj" TEXT NOT NULL DEFAULT '',
  "zamest" TEXT NOT NULL DEFAULT '',
  "zamid" TEXT NOT NULL DEFAULT '',
  "zamvar" TEXT NOT NULL DEFAULT '',
  "zamadr" TEXT NOT NULL DEFAULT '',
  "zamuli" TEXT NOT NULL DEFAULT '',
  "zamcp" TEXT NOT NULL DEFAULT '',
  "zamco" TEXT NOT NULL DEFAULT '',
  "zamobec" TEXT NOT NULL DEFAULT '',
  "zampsc" TEXT NOT NULL DEFAULT '',
  "zamkod2" TEXT NOT NULL DEFAULT '',
  "zamstat" TEXT NOT NULL DEFAULT '',
  "druhzam" TEXT NOT NULL DEFAULT '',
  "povolani" TEXT NOT NULL DEFAULT '',
  "vystavod" INTEGER NOT NULL DEFAULT 0,
  "neschod" INTEGER NOT NULL DEFAULT 0,
  "dia" TEXT NOT NULL DEFAULT '',
  "iduraz" INTEGER NOT NULL DEFAULT 0,
  "idpruraz" INTEGER NOT NULL DEFAULT 0,
  "idzavin" INTEGER NOT NULL DEFAULT 0,
  "idalko" INTEGER NOT NULL DEFAULT 0,
  "vychod" INTEGER NOT NULL DEFAULT 0,
  "vychdop1" TEXT NOT NULL DEFAULT '',
  "vychdop2" TEXT NOT NULL DEFAULT '',
  "vychodp1" TEXT NOT NULL DEFAULT '',
  "vychodp2" TEXT NOT NULL DEFAULT '',
  "ptdpn" INTEGER NOT NULL DEFAULT 0,
  "ptdpnke" INTEGER NOT NULL DEFAULT 0,
  "ukonicz" TEXT NOT NULL DEFAULT '',
  "ukonicpe" TEXT NOT NULL DEFAULT '',
  "vystavdo" INTEGER NOT NULL DEFAULT 0,
  "neschdo" INTEGER NOT NULL DEFAULT 0,
  "diakon" TEXT NOT NULL DEFAULT '',
  "duvkon" TEXT NOT NULL DEFAULT '',
  "rozhssz" TEXT NOT NULL DEFAULT '',
  "rozhdat" INTEGER NOT NULL DEFAULT 0,
  "preddat" INTEGER NOT NULL DEFAULT 0,
  "predkam" TEXT NOT NULL DEFAULT '',
  "hospod" INTEGER NOT NULL DEFAULT 0,
  "hospdo" INTEGER NOT NULL DEFAULT 0,
  "ehpn1" INTEGER NOT NULL DEFAULT 0,
  "ehpn2" INTEGER NOT NULL DEFAULT 0,
  "eptdpn" INTEGER NOT NULL DEFAULT 0,
  "dat_rdpn1" INTEGER NOT NULL DEFAULT 0,
  "id_rdpn1" TEXT NOT NULL DEFAULT '',
  "dat_rdpn3" INTEGER NOT NULL DEFAULT 0,
  "id_rdpn3" TEXT NOT NULL DEFAULT '',
  "dat_ptdpn" INTEGER NOT NULL DEFAULT 0,
  "id_ptdpn" TEXT NOT NULL DEFAULT '',
  "dat_hol" INTEGER NOT NULL DEFAULT 0,
  "id_hol" TEXT NOT NULL DEFAULT '',
  "dat_zol" INTEGER NOT NULL DEFAULT 0,
  "id_zol" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "zamek" TEXT NOT NULL DEFAULT '',
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_porcislo" BLOB NOT NULL DEFAULT x'',
  "_key_icpe" BLOB NOT NULL DEFAULT x'',
  "_key_typ" BLOB NOT NULL DEFAULT x'',
  "_key_cishpn" BLOB NOT NULL DEFAULT x'',
  "_key_id_ptdpn" BLOB NOT NULL DEFAULT x'',
  "_key_id_rdpn3" BLOB NOT NULL DEFAULT x'',
  "_key_id_rdpn1" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["HPN",[["rod_cis","C",13,0,"Rodné číslo","",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["typ","C",1,0,"Typ","",""],["icpe","C",8,0,"EČN - IČPE","",""],["porcislo","C",10,0,"EČN - Poř.číslo","",""],["sszkod","C",3,0,"Kód SSZ","",""],["lekicz","C",8,0,"IČZ","",""],["lekicpe","C",8,0,"IČPE","",""],["zpetssz","C",3,0,"Zpětně SSZ","",""],["zpetdat","D",0,0,"Zpětně datum","",""],["adr1","C",40,0,"Ulice","",""],["cis_pop","C",12,0,"Čis.popisné","",""],["cis_ori","C",4,0,"Čís.orientační","",""],["dodatek","C",40,0,"Dodatek adresy","",""],["psc","C",11,0,"PSČ","",""],["adr2","C",40,0,"Obec","",""],["kod2","C",2,0,"Kód státu","",""],["sprpoj","C",3,0,"","",""],["zamest","C",40,0,"Zaměstnavatel","",""],["zamid","C",22,0,"","",""],["zamvar","C",10,0,"","",""],["zamadr","C",100,0,"Adresa zaměstnavatele","",""],["zamuli","C",40,0,"","",""],["zamcp","C",12,0,"","",""],["zamco","C",3,0,"","",""],["zamobec","C",40,0,"","",""],["zampsc","C",11,0,"","",""],["zamkod2","C",2,0,"","",""],["zamstat","C",40,0,"","",""],["druhzam","C",1,0,"Druh zaměstnání","",""],["povolani","C",40,0,"Profese","",""],["vystavod","D",0,0,"Dat.vystavení","",""],["neschod","D",0,0,"Neschopen od","",""],["dia","C",5,0,"Diagnóza","",""],["iduraz","L",0,0,"Úraz","",""],["idpruraz","L",0,0,"Pracovní úraz","",""],["idzavin","L",0,0,"Zavinění cizí osobou","",""],["idalko","L",0,0,"Alkohol","",""],["vychod","D",0,0,"Vycházky od","",""],["vychdop1","C",8,0,"Vych,dop.od","",""],["vychdop2","C",8,0,"Vych.dop.do","",""],["vychodp1","C",8,0,"Vych.odp.od","",""],["vychodp2","C",8,0,"Vych.odp.do","",""],["ptdpn","D",0,0,"Dat.PTDPN","",""],["ptdpnke","D",0,0,"PTDPN ke dni","",""],["ukonicz","C",8,0,"IČZ ukončil","",""],["ukonicpe","C",8,0,"IČPE ukončil","",""],["vystavdo","D",0,0,"Dat.ukončení","",""],["neschdo","D",0,0,"Neschopen do","",""],["diakon","C",5,0,"Konečná diagnóza","",""],["duvkon","C",1,0,"Důvod ukončení","",""],["rozhssz","C",3,0,"Rozhodnutí SSZ","",""],["rozhdat","D",0,0,"Rozhodnutí datum","",""],["preddat","D",0,0,"Předán datum","",""],["predkam","C",30,0,"Předán kam","",""],["hospod","D",0,0,"Hospitalizace od","",""],["hospdo","D",0,0,"Hospitalizace do","",""],["ehpn1","L",0,0,"Podání RDPN1","",""],["ehpn2","L",0,0,"Podání RDPN3","",""],["eptdpn","L",0,0,"Podání PTDPN","",""],["dat_rdpn1","T",0,0,"Dat.RDPN1","",""],["id_rdpn1","C",40,0,"ID RDPN1","",""],["dat_rdpn3","T",0,0,"Dat.RDPN3","",""],["id_rdpn3","C",40,0,"ID RDPN3","",""],["dat_ptdpn","T",0,0,"Dat.PTDPN","",""],["id_ptdpn","C",40,0,"ID PTDPN","",""],["dat_hol","T",0,0,"Dat.HOL","",""],["id_hol","C",40,0,"ID HOL","",""],["dat_zol","T",0,0,"","",""],["id_zol","C",40,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["zamek","C",1,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["datum",[],false,0,false,"datum"],["porcislo",[],false,0,false,"porcislo"],["icpe",[],false,0,false,"icpe"],["typ",[],false,0,false,"typ"],["preddat",[],false,0,false,"preddat"],["vystavdo",[],false,0,false,"vystavdo"],["vystavod",[],false,0,false,"vystavod"],["ehpn2",[],false,0,false,"ehpn2"],["ehpn1",[],false,0,false,"ehpn1"],["id",[],false,1,false,"id"],["cishpn",[["icpe",0,0,0,"",""],["porcislo",0,0,0,"",""]],false,0,false,"icpe + porcislo"],["id_ptdpn",[],false,0,false,"id_ptdpn"],["id_rdpn3",[],false,0,false,"id_rdpn3"],["id_rdpn1",[],false,0,false,"id_rdpn1"]],"Hlášení pracovní neschopnosti","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "HOL" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "icpe" TEXT NOT NULL DEFAULT '',
  "porcislo" TEXT NOT NULL DEFAULT '',
  "sszkod" TEXT NOT NULL DEFAULT '',
  "osetrov" INTEGER NOT NULL DEFAULT 0,
  "lekicz" TEXT NOT NULL DEFAULT '',
  "lekicpe" TEXT NOT NULL DEFAULT '',
  "adrod" INTEGER NOT NULL DEFAULT 0,
  "adrdo" INTEGER NOT NULL DEFAULT 0,
  "adr1" TEXT NOT NULL DEFAULT '',
  "cis_pop" TEXT NOT NULL DEFAULT '',
  "cis_ori" TEXT NOT NULL DEFAULT '',
  "dodatek" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "adr2" TEXT NOT NULL DEFAULT '',
  "kod2" TEXT NOT NULL DEFAULT '',
  "diadat" INTEGER NOT NULL DEFAULT 0,
  "dia" TEXT NOT NULL DEFAULT '',
  "vychzrus" INTEGER NOT NULL DEFAULT 0,
  "vychod" INTEGER NOT NULL DEFAULT 0,
  "vychdo" INTEGER NOT NULL DEFAULT 0,
  "vychdop1" TEXT NOT NULL DEFAULT '',
  "vychdop2" TEXT NOT NULL DEFAULT '',
  "vychodp1" TEXT NOT NULL DEFAULT '',
  "vychodp2" TEXT NOT NULL DEFAULT '',
  "vychind" INTEGER NOT NULL DEFAULT 0,
  "preddat" INTEGER NOT NULL DEFAULT 0,
  "prevdat" INTEGER NOT NULL DEFAULT 0,
  "previcz" TEXT NOT NULL DEFAULT '',
  "previcpe" TEXT NOT NULL DEFAULT '',
  "prevjmen" TEXT NOT NULL DEFAULT '',
  "hospod" INTEGER NOT NULL DEFAULT 0,
  "hospdo" INTEGER NOT NULL DEFAULT 0,
  "porus" INTEGER NOT NULL DEFAULT 0,
  "porpoz" TEXT NOT NULL DEFAULT '',
  "ehol" INTEGER NOT NULL DEFAULT 0,
  "dat_hol" INTEGER NOT NULL DEFAULT 0,
  "id_hol" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "id_hpn" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_porcislo" BLOB NOT NULL DEFAULT x'',
  "_key_icpe" BLOB NOT NULL DEFAULT x'',
  "_key_id_hol" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["HOL",[["rod_cis","C",13,0,"Rodné číslo","",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["icpe","C",8,0,"IČPE","",""],["porcislo","C",10,0,"Poř.číslo","",""],["sszkod","C",3,0,"Kód SSZ","",""],["osetrov","L",0,0,"Ošetřování","",""],["lekicz","C",8,0,"Lékař IČZ","",""],["lekicpe","C",8,0,"Lékař IČPE","",""],["adrod","D",0,0,"Adresa od","",""],["adrdo","D",0,0,"Adresa do","",""],["adr1","C",40,0,"Ulice","",""],["cis_pop","C",12,0,"Čís.popisné","",""],["cis_ori","C",4,0,"Čis.orientační","",""],["dodatek","C",40,0,"Dodatek","",""],["psc","C",11,0,"PSČ","",""],["adr2","C",40,0,"Obec","",""],["kod2","C",2,0,"Stát","",""],["diadat","D",0,0,"Diagnóza změna","",""],["dia","C",5,0,"Diagnóza","",""],["vychzrus","D",0,0,"Vych.zrušeny","",""],["vychod","D",0,0,"Vycházky od","",""],["vychdo","D",0,0,"Vycházky do","",""],["vychdop1","C",8,0,"Vych.dop.od","",""],["vychdop2","C",8,0,"Vych.dop.do","",""],["vychodp1","C",8,0,"Vych.odp.od","",""],["vychodp2","C",8,0,"Vych.odp.do","",""],["vychind","L",0,0,"Vych.indiv.","",""],["preddat","D",0,0,"Předán datum","",""],["prevdat","D",0,0,"Převzat datum","",""],["previcz","C",8,0,"Převzat IČZ","",""],["previcpe","C",8,0,"Převzat IČPE","",""],["prevjmen","C",40,0,"","",""],["hospod","D",0,0,"Hospitalizace od","",""],["hospdo","D",0,0,"Hospitalizace do","",""],["porus","L",0,0,"Poruš.léč.režimu","",""],["porpoz","C",100,0,"Poruš.poznámka","",""],["ehol","L",0,0,"Vytvořeno eHOL","",""],["dat_hol","T",0,0,"","",""],["id_hol","C",40,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["id_hpn","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["datum",[],false,0,false,"datum"],["porcislo",[],false,0,false,"porcislo"],["icpe",[],false,0,false,"icpe"],["id_hpn",[],false,0,false,"id_hpn"],["id",[],false,1,false,"id"],["id_hol",[],false,0,false,"id_hol"]],"Hlášení ošetřujícího lékaře","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "PLATBYP" (
  "zapldatum" INTEGER NOT NULL DEFAULT 0,
  "zaplzpusob" TEXT NOT NULL DEFAULT '',
  "zaplucet" TEXT NOT NULL DEFAULT '',
  "zapldoklad" TEXT NOT NULL DEFAULT '',
  "zaplkcs" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_vystavil" BLOB NOT NULL DEFAULT x'',
  "_key_opravil" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["PLATBYP",[["zapldatum","D",0,0,"Zapl.datum","",""],["zaplzpusob","C",10,0,"Zapl.způsobem","",""],["zaplucet","C",3,0,"Zapl.účet","",""],["zapldoklad","C",10,0,"Zapl.dokladem","",""],["zaplkcs","N",12,2,"Zaplaceno Kč","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["vystavil",[],true,0,false,"vystavil"],["opravil",[],true,0,false,"opravil"],["datvyst",[],false,0,false,"datvyst"],["datopr",[],false,0,false,"datopr"],["id",[],false,1,false,"id"]],"Evidence placených ošetření - platby","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "POKLAD" (
  "doklad" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "kod" TEXT NOT NULL DEFAULT '',
  "obsah" TEXT NOT NULL DEFAULT '',
  "cisplatby" TEXT NOT NULL DEFAULT '',
  "hotkar" INTEGER NOT NULL DEFAULT 0,
  "castkakc" INTEGER NOT NULL DEFAULT 0,
  "lekar" TEXT NOT NULL DEFAULT '',
  "id_platby" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "id_eet" INTEGER NOT NULL DEFAULT 0,
  "eet" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_cisplatby" BLOB NOT NULL DEFAULT x'',
  "_key_doklad" BLOB NOT NULL DEFAULT x'',
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_obsah" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["POKLAD",[["doklad","C",10,0,"Č.dokladu","",""],["datum","D",0,0,"Datum","",""],["rod_cis","C",13,0,"Rod.číslo","",""],["jmeno","C",40,0,"Jméno","",""],["kod","C",5,0,"Kód výkonu","",""],["obsah","C",60,0,"Účel platby","",""],["cisplatby","C",7,0,"List ošetření","",""],["hotkar","N",1,0,"Hotově-kartou","",""],["castkakc","N",10,2,"Částka Kč","",""],["lekar","C",30,0,"Lékař","",""],["id_platby","I",0,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["id_eet","I",0,0,"","",""],["eet","L",0,0,"EET","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum",[],false,0,false,"datum"],["castkakc",[],false,0,false,"castkakc"],["cisplatby",[],false,0,false,"cisplatby"],["doklad",[],false,0,false,"doklad"],["hotkar",[],false,0,false,"hotkar"],["rod_cis",[],false,0,false,"rod_cis"],["id_eet",[],false,0,false,"id_eet"],["id",[],false,1,false,"id"],["jmeno",[],true,0,false,"jmeno"],["obsah",[],true,0,false,"obsah"]],"Registrační pokladna","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "ETRZBY" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "zdr_evid" TEXT NOT NULL DEFAULT '',
  "id_zdr_ev" INTEGER NOT NULL DEFAULT 0,
  "uuid_zpr" TEXT NOT NULL DEFAULT '',
  "dat_odesl" INTEGER NOT NULL DEFAULT 0,
  "piskoviste" INTEGER NOT NULL DEFAULT 0,
  "prvni_zasl" INTEGER NOT NULL DEFAULT 0,
  "overeni" INTEGER NOT NULL DEFAULT 0,
  "dic_popl" TEXT NOT NULL DEFAULT '',
  "dic_pover" TEXT NOT NULL DEFAULT '',
  "id_provoz" INTEGER NOT NULL DEFAULT 0,
  "id_pokl" TEXT NOT NULL DEFAULT '',
  "doklad" TEXT NOT NULL DEFAULT '',
  "porad_cis" TEXT NOT NULL DEFAULT '',
  "verze_dokl" INTEGER NOT NULL DEFAULT 0,
  "storno" INTEGER NOT NULL DEFAULT 0,
  "dat_trzby" INTEGER NOT NULL DEFAULT 0,
  "celk_trzba" INTEGER NOT NULL DEFAULT 0,
  "zakl_nepod" INTEGER NOT NULL DEFAULT 0,
  "zakl_dan1" INTEGER NOT NULL DEFAULT 0,
  "dan1" INTEGER NOT NULL DEFAULT 0,
  "zakl_dan2" INTEGER NOT NULL DEFAULT 0,
  "dan2" INTEGER NOT NULL DEFAULT 0,
  "zakl_dan3" INTEGER NOT NULL DEFAULT 0,
  "dan3" INTEGER NOT NULL DEFAULT 0,
  "cest_sluz" INTEGER NOT NULL DEFAULT 0,
  "pouz_zboz1" INTEGER NOT NULL DEFAULT 0,
  "pouz_zboz2" INTEGER NOT NULL DEFAULT 0,
  "pouz_zboz3" INTEGER NOT NULL DEFAULT 0,
  "urc_cer_zu" INTEGER NOT NULL DEFAULT 0,
  "cerp_zuct" INTEGER NOT NULL DEFAULT 0,
  "rezim" INTEGER NOT NULL DEFAULT 0,
  "pkp" TEXT NOT NULL DEFAULT '',
  "bkp" TEXT NOT NULL DEFAULT '',
  "dat_prij" INTEGER NOT NULL DEFAULT 0,
  "fik" TEXT NOT NULL DEFAULT '',
  "varovani" TEXT NOT NULL DEFAULT '',
  "dat_odmit" INTEGER NOT NULL DEFAULT 0,
  "kod_ch" INTEGER NOT NULL DEFAULT 0,
  "chyba" TEXT NOT NULL DEFAULT '',
  "test" INTEGER NOT NULL DEFAULT 0,
  "maska" INTEGER NOT NULL DEFAULT 0,
  "poznamka" TEXT NOT NULL DEFAULT '',
  "serialnum" TEXT NOT NULL DEFAULT '',
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_porad_cis" BLOB NOT NULL DEFAULT x'',
  "_key_pokladna" BLOB NOT NULL DEFAULT x'',
  "_key_fik" BLOB NOT NULL DEFAULT x'',
  "_key_zdr_evid" BLOB NOT NULL DEFAULT x'',
  "_key_doklad" BLOB NOT NULL DEFAULT x'',
  "_key_dic_popl" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["ETRZBY",[["id","I",0,0,"","","Unikátní ID záznamu"],["zdr_evid","C",3,0,"","","Kod zdrojove evidence"],["id_zdr_ev","I",0,0,"","","ID zaznamu zdrojove evidence"],["uuid_zpr","C",36,0,"","","Unikátní ID zprávy"],["dat_odesl","T",0,0,"Dat.odeslání","","Datum a čas odeslání zprávy"],["piskoviste","L",0,0,"","","Příznak odeslání na testovací server"],["prvni_zasl","L",0,0,"","","Příznak prvního zaslání údajů o tržbě"],["overeni","L",0,0,"","","Příznak ověřovacího módu odesílání zprávy"],["dic_popl","C",12,0,"","","DIČ poplatníka"],["dic_pover","C",12,0,"","","DIČ pověřujícího poplatníka"],["id_provoz","I",0,0,"Provozovna","","Označení provozovny"],["id_pokl","C",20,0,"Pokl.zařízení","","Označení pokladního zařízení"],["doklad","C",20,0,"Doklad","","Puvodni originalni cislo dokladu ze zdrojove evidence"],["porad_cis","C",25,0,"Poř.číslo","","Pořadové číslo účtenky"],["verze_dokl","I",0,0,"","","Cislo Verze Poradoveho cisla dokladu"],["storno","L",0,0,"Storno","","Priznak Storno dokladu"],["dat_trzby","T",0,0,"Dat.tržby","","Datum a čas přijetí tržby"],["celk_trzba","N",12,2,"Celk. tržba","","Celková částka tržby"],["zakl_nepod","N",12,2,"","","Celková částka plnění osvobozených od DPH, ostatních plnění"],["zakl_dan1","N",12,2,"","","Celkový základ daně se základní sazbou DPH"],["dan1","N",12,2,"","","Celková DPH se základní sazbou"],["zakl_dan2","N",12,2,"","","Celkový základ daně s první sníženou sazbou DPH"],["dan2","N",12,2,"","","Celková DPH s první sníženou sazbou"],["zakl_dan3","N",12,2,"","","Celkový základ daně s druhou sníženou sazbou DPH"],["dan3","N",12,2,"","","Celková DPH s druhou sníženou sazbou"],["cest_sluz","N",12,2,"","","Celková částka v režimu DPH pro cestovní službu"],["pouz_zboz1","N",12,2,"","","Celková částka v režimu DPH pro prodej použitého zboží se základní sazbou"],["pouz_zboz2","N",12,2,"","","Celková částka v režimu DPH pro prodej použitého zboží s první sníženou sazbou"],["pouz_zboz3","N",12,2,"","","Celková částka v režimu DPH pro prodej použitého zboží s druhou sníženou sazbou"],["urc_cer_zu","N",12,2,"","","Celková částka plateb určená k následnému čerpání nebo zúčtování"],["cerp_zuct","N",12,2,"","","Celková částka plateb, které jsou následným čerpáním nebo zúčtováním platby"],["rezim","I",0,0,"","","Režim tržby"],["pkp","M",0,0,"","","Podpisový kód poplatníka (PKP)"],["bkp","M",0,0,"","","Bezpečnostní kód poplatníka (BKP)"],["dat_prij","T",0,0,"Dat.přijetí","","Datum a čas přijetí zprávy"],["fik","C",39,0,"FIK","","Fiskální identifikační kód"],["varovani","C",20,0,"","","Seznam kódů varování"],["dat_odmit","T",0,0,"Dat.odmítnutí","","Datum a čas odmítnutí zprávy"],["kod_ch","I",0,0,"","","Kód chyby"],["chyba","M",0,0,"","","Textový popis chyby"],["test","L",0,0,"","","Příznak neprodukčního prostředí"],["maska","I",0,0,"","","Doplňková stavová maska"],["poznamka","M",0,0,"","","Poznamka duvodu storna"],["serialnum","C",12,0,"","","Sériové číslo certifikátu"],["vystavil","C",30,0,"","","Jméno uživatele, který záznam založil"],["opravil","C",30,0,"","","Jméno uživatele, který záznam naposledy upravil"],["datvyst","T",0,0,"","","Datum a čas založení záznamu"],["datopr","T",0,0,"","","Datum a čas poslední úpravy záznamu"]],[["dat_odesl",[["dat_odesl",0,0,0,"",""]],false,0,false,"ttoc(dat_odesl)"],["dat_trzby",[["dat_trzby",0,0,0,"",""]],false,0,false,"ttoc(dat_trzby)"],["dat_prij",[["dat_prij",0,0,0,"",""]],false,0,false,"ttoc(dat_prij)"],["dat_odmit",[["dat_odmit",0,0,0,"",""]],false,0,false,"ttoc(dat_odmit)"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["porad_cis",[],false,0,false,"porad_cis"],["piskoviste",[],false,0,false,"piskoviste"],["pokladna",[["id_pokl",0,0,0,"",""]],false,0,false,"id_pokl"],["provozovna",[["id_provoz",0,0,0,"",""]],false,0,false,"id_provoz"],["overeni",[],false,0,false,"overeni"],["rezim",[],false,0,false,"rezim"],["test",[],false,0,false,"test"],["maska",[],false,0,false,"maska"],["fik",[],false,0,false,"fik"],["celk_trzba",[],false,0,false,"celk_trzba"],["zdr_evid",[],false,0,false,"zdr_evid"],["doklad",[],false,0,false,"doklad"],["verze_dok",[["verze_dokl",0,0,0,"",""]],false,0,false,"verze_dokl"],["prvni_zasl",[],false,0,false,"prvni_zasl"],["id_zdr_ev",[],false,0,false,"id_zdr_ev"],["id",[],false,1,false,"id"],["dic_popl",[],false,0,false,"dic_popl"]],"Evidence elektronickych trzeb","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_DLP" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "dop" TEXT NOT NULL DEFAULT '',
  "cesta" TEXT NOT NULL DEFAULT '',
  "forma" TEXT NOT NULL DEFAULT '',
  "baleni" TEXT NOT NULL DEFAULT '',
  "sila" TEXT NOT NULL DEFAULT '',
  "obal" TEXT NOT NULL DEFAULT '',
  "atc" TEXT NOT NULL DEFAULT '',
  "dddamnt" INTEGER NOT NULL DEFAULT 0,
  "dddun" TEXT NOT NULL DEFAULT '',
  "dddp" INTEGER NOT NULL DEFAULT 0,
  "ll" TEXT NOT NULL DEFAULT '',
  "vydej" TEXT NOT NULL DEFAULT '',
  "zav" TEXT NOT NULL DEFAULT '',
  "doping" TEXT NOT NULL DEFAULT '',
  "narvla" TEXT NOT NULL DEFAULT '',
  "exp" TEXT NOT NULL DEFAULT '',
  "exp_t" TEXT NOT NULL DEFAULT '',
  "nazev_reg" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_atc" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_dop" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_DLP",[["kod","C",7,0,"Kód LP","",""],["naz","C",70,0,"Název","",""],["dop","C",75,0,"Doplněk","",""],["cesta","C",15,0,"Cesta podání","",""],["forma","C",27,0,"Forma","",""],["baleni","C",22,0,"Balení","",""],["sila","C",24,0,"Síla","",""],["obal","C",3,0,"Vnitř.obal","",""],["atc","C",7,0,"ATC","",""],["dddamnt","N",6,2,"Množství v DDD","",""],["dddun","C",2,0,"Jednotka DDD","",""],["dddp","N",11,4,"Počet DDD","",""],["ll","C",200,0,"Léč.látky","",""],["vydej","C",1,0,"Typ výdeje","",""],["zav","C",2,0,"Závislost","",""],["doping","C",7,0,"Doping","",""],["narvla","C",2,0,"Anabol.látka","",""],["exp","C",3,0,"Expirace","",""],["exp_t","C",1,0,"Typ expirace","",""],["nazev_reg","C",70,0,"Registr.název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["atc",[],false,0,false,"atc"],["naz",[],true,0,false,"naz"],["dop",[],true,0,false,"dop"],["id",[],false,1,false,"id"]],"Léčivé přípravky SUKL","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "POKLADR" (
  "doklad" TEXT NOT NULL DEFAULT '',
  "vkod" TEXT NOT NULL DEFAULT '',
  "vpoc" INTEGER NOT NULL DEFAULT 0,
  "vcena" INTEGER NOT NULL DEFAULT 0,
  "varianta" TEXT NOT NULL DEFAULT '',
  "vpopis" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_vkod" BLOB NOT NULL DEFAULT x'',
  "_key_doklad" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["POKLADR",[["doklad","C",10,0,"Č.účtenky","",""],["vkod","C",5,0,"Kód","",""],["vpoc","N",5,2,"Počet","",""],["vcena","N",8,2,"Cena","",""],["varianta","C",1,0,"Varianta","",""],["vpopis","C",60,0,"Popis","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["vkod",[],false,0,false,"vkod"],["doklad",[],true,0,false,"doklad"],["id",[],false,1,false,"id"]],"Registrační pokladna - řádky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "MIRY" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "mira1" INTEGER NOT NULL DEFAULT 0,
  "mira2" INTEGER NOT NULL DEFAULT 0,
  "mira3" INTEGER NOT NULL DEFAULT 0,
  "mira4" INTEGER NOT NULL DEFAULT 0,
  "mira5" INTEGER NOT NULL DEFAULT 0,
  "mira6" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["MIRY",[["rod_cis","C",13,0,"Rod.číslo","",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["mira1","N",8,1,"Míra 1","",""],["mira2","N",8,1,"Míra 2","",""],["mira3","N",8,1,"Míra 3","",""],["mira4","N",8,1,"Míra 4","",""],["mira5","N",8,1,"Míra 5","",""],["mira6","N",8,1,"Míra 6","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["mira6",[],false,0,false,"mira6"],["mira5",[],false,0,false,"mira5"],["mira4",[],false,0,false,"mira4"],["mira3",[],false,0,false,"mira3"],["mira2",[],false,0,false,"mira2"],["mira1",[],false,0,false,"mira1"],["datum",[],false,0,false,"datum"],["jmeno",[],true,0,false,"jmeno"],["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,1,false,"id"]],"Míry pacientů","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_UHR" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "dop" TEXT NOT NULL DEFAULT '',
  "cesta" TEXT NOT NULL DEFAULT '',
  "forma" TEXT NOT NULL DEFAULT '',
  "baleni" TEXT NOT NULL DEFAULT '',
  "sila" TEXT NOT NULL DEFAULT '',
  "obal" TEXT NOT NULL DEFAULT '',
  "atc" TEXT NOT NULL DEFAULT '',
  "uhr1" INTEGER NOT NULL DEFAULT 0,
  "juhr1" INTEGER NOT NULL DEFAULT 0,
  "lim1" TEXT NOT NULL DEFAULT '',
  "ome1" TEXT NOT NULL DEFAULT '',
  "ind1" TEXT NOT NULL DEFAULT '',
  "puhr1" TEXT NOT NULL DEFAULT '',
  "uhr2" INTEGER NOT NULL DEFAULT 0,
  "juhr2" INTEGER NOT NULL DEFAULT 0,
  "lim2" TEXT NOT NULL DEFAULT '',
  "ome2" TEXT NOT NULL DEFAULT '',
  "ind2" TEXT NOT NULL DEFAULT '',
  "puhr2" TEXT NOT NULL DEFAULT '',
  "uhr3" INTEGER NOT NULL DEFAULT 0,
  "juhr3" INTEGER NOT NULL DEFAULT 0,
  "lim3" TEXT NOT NULL DEFAULT '',
  "ome3" TEXT NOT NULL DEFAULT '',
  "ind3" TEXT NOT NULL DEFAULT '',
  "puhr3" TEXT NOT NULL DEFAULT '',
  "zpvyd" TEXT NOT NULL DEFAULT '',
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "uhrproc" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_atc" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_dop" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_UHR",[["kod","C",7,0,"Kód LP","",""],["naz","C",70,0,"Název LP","",""],["dop","C",75,0,"Specifikace LP","",""],["cesta","C",15,0,"Cesta podání","",""],["forma","C",27,0,"Léková forma","",""],["baleni","C",22,0,"Balení","",""],["sila","C",24,0,"Síla","",""],["obal","C",3,0,"Obal","",""],["atc","C",7,0,"ATC","",""],["uhr1","N",13,2,"Úhrada","",""],["juhr1","N",13,2,"Jádrová úhrada","",""],["lim1","C",2,0,"","",""],["ome1","C",40,0,"","",""],["ind1","C",1,0,"","",""],["puhr1","C",1,0,"Plná úhrada","",""],["uhr2","N",13,2,"Úhrada","",""],["juhr2","N",13,2,"Jádrová úhrada","",""],["lim2","C",2,0,"","",""],["ome2","C",40,0,"","",""],["ind2","C",1,0,"","",""],["puhr2","C",1,0,"Plná úhrada","",""],["uhr3","N",13,2,"Úhrada","",""],["juhr3","N",13,2,"Jádrová úhrada","",""],["lim3","C",2,0,"","",""],["ome3","C",40,0,"","",""],["ind3","C",1,0,"","",""],["puhr3","C",1,0,"Plná úhrada","",""],["zpvyd","C",1,0,"Způsob výdeje","",""],["mfc","N",13,2,"Konečná cena","",""],["uhrproc","N",5,2,"Procentní úhrada","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["atc",[],false,0,false,"atc"],["naz",[],true,0,false,"naz"],["dop",[],true,0,false,"dop"],["id",[],false,1,false,"id"]],"Seznam cen a úhrad LP","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_BEZ" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "dop" TEXT NOT NULL DEFAULT '',
  "cesta" TEXT NOT NULL DEFAULT '',
  "forma" TEXT NOT NULL DEFAULT '',
  "baleni" TEXT NOT NULL DEFAULT '',
  "sila" TEXT NOT NULL DEFAULT '',
  "obal" TEXT NOT NULL DEFAULT '',
  "atc" TEXT NOT NULL DEFAULT '',
  "uhr1" INTEGER NOT NULL DEFAULT 0,
  "juhr1" INTEGER NOT NULL DEFAULT 0,
  "lim1" TEXT NOT NULL DEFAULT '',
  "ome1" TEXT NOT NULL DEFAULT '',
  "ind1" TEXT NOT NULL DEFAULT '',
  "puhr1" TEXT NOT NULL DEFAULT '',
  "uhr2" INTEGER NOT NULL DEFAULT 0,
  "juhr2" INTEGER NOT NULL DEFAULT 0,
  "lim2" TEXT NOT NULL DEFAULT '',
  "ome2" TEXT NOT NULL DEFAULT '',
  "ind2" TEXT NOT NULL DEFAULT '',
  "puhr2" TEXT NOT NULL DEFAULT '',
  "uhr3" INTEGER NOT NULL DEFAULT 0,
  "juhr3" INTEGER NOT NULL DEFAULT 0,
  "lim3" TEXT NOT NULL DEFAULT '',
  "ome3" TEXT NOT NULL DEFAULT '',
  "ind3" TEXT NOT NULL DEFAULT '',
  "puhr3" TEXT NOT NULL DEFAULT '',
  "zpvyd" TEXT NOT NULL DEFAULT '',
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "uhrproc" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_atc" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_dop" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_BEZ",[["kod","C",7,0,"Kód LP","",""],["naz","C",70,0,"Název LP","",""],["dop","C",75,0,"Specifikace LP","",""],["cesta","C",15,0,"Cesta podání","",""],["forma","C",27,0,"Léková forma","",""],["baleni","C",22,0,"Balení","",""],["sila","C",24,0,"Síla","",""],["obal","C",3,0,"Obal","",""],["atc","C",7,0,"ATC","",""],["uhr1","N",13,2,"Úhrada","",""],["juhr1","N",13,2,"Jádrová úhrada","",""],["lim1","C",2,0,"","",""],["ome1","C",40,0,"","",""],["ind1","C",1,0,"","",""],["puhr1","C",1,0,"Plná úhrada","",""],["uhr2","N",13,2,"Úhrada","",""],["juhr2","N",13,2,"Jádrová úhrada","",""],["lim2","C",2,0,"","",""],["ome2","C",40,0,"","",""],["ind2","C",1,0,"","",""],["puhr2","C",1,0,"Plná úhrada","",""],["uhr3","N",13,2,"Úhrada","",""],["juhr3","N",13,2,"Jádrová úhrada","",""],["lim3","C",2,0,"","",""],["ome3","C",40,0,"","",""],["ind3","C",1,0,"","",""],["puhr3","C",1,0,"Plná úhrada","",""],["zpvyd","C",1,0,"Způsob výdeje","",""],["mfc","N",13,2,"Konečná cena","",""],["uhrproc","N",5,2,"Procentní úhrada","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["atc",[],false,0,false,"atc"],["naz",[],true,0,false,"naz"],["dop",[],true,0,false,"dop"],["id",[],false,1,false,"id"]],"Seznam léčiv nehrazených ze ZP.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "CISODB" (
  "id" INTEGER NOT NULL DEFAULT 0,
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "platod" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_vystavil" BLOB NOT NULL DEFAULT x'',
  "_key_opravil" BLOB NOT NULL DEFAULT x'',
  "_key_sys_dele" INTEGER NOT NULL DEFAULT 0,
  _recno INTEGER PRIMARY KEY
  /* declaration ["CISODB",[["id","I",0,0,"","",""],["kod","C",3,0,"Kód","",""],["nazev","C",40,0,"Název","",""],["platod","D",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["nazev",[],true,0,false,"nazev"],["vystavil",[],true,0,false,"vystavil"],["opravil",[],true,0,false,"opravil"],["datvyst",[],true,0,false,"datvyst"],["datopr",[],true,0,false,"datopr"],["sys_dele",[["",0,4,0,"",""]],false,0,false,"!deleted()"],["id",[],true,1,false,"id"]],"Číselník lékařských odborností pro eNeschopenku.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_CES" (
  "cesta" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "nazev_en" TEXT NOT NULL DEFAULT '',
  "nazev_lat" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_cesta" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_CES",[["cesta","C",15,0,"Cesta","",""],["nazev","C",254,0,"Název","",""],["nazev_en","C",254,0,"Anglicky","",""],["nazev_lat","C",254,0,"Latinsky","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"],["cesta",[],true,0,false,"cesta"],["id",[],false,1,false,"id"]],"Cesty podání.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_FOR" (
  "forma" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "nazev_en" TEXT NOT NULL DEFAULT '',
  "nazev_lat" TEXT NOT NULL DEFAULT '',
  "je_konopi" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_forma" BLOB NOT NULL DEFAULT x'',
  "_key_je_konopi" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_FOR",[["forma","C",27,0,"Forma","",""],["nazev","C",254,0,"Název","",""],["nazev_en","C",254,0,"Anglicky","",""],["nazev_lat","C",254,0,"Latinsky","",""],["je_konopi","C",1,0,"Je konopí","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"],["forma",[],false,0,false,"forma"],["id",[],false,1,false,"id"],["je_konopi",[],false,0,false,"je_konopi"]],"Lékové formy.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_LEC" (
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "nazev_inn" TEXT NOT NULL DEFAULT '',
  "nazev_en" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev_inn" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_LEC",[["kod","C",7,0,"Kód látky","",""],["nazev","C",254,0,"Název","",""],["nazev_inn","C",254,0,"Název INN","",""],["nazev_en","C",254,0,"Název EN","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"],["kod",[],false,0,false,"kod"],["id",[],false,1,false,"id"],["nazev_inn",[["nazev_inn",10,0,0,"",""]],true,0,false,"left(nazev_inn, 10)"]],"Léčivé látky.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_KLP" (
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "thc" TEXT NOT NULL DEFAULT '',
  "cbd" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_cbd" BLOB NOT NULL DEFAULT x'',
  "_key_thc" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_KLP",[["kod","C",7,0,"Kód","",""],["nazev","C",100,0,"Název","",""],["thc","C",50,0,"Obsah THC","",""],["cbd","C",50,0,"Obsah CBD","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["kod",[],false,0,false,"kod"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"],["id",[],false,1,false,"id"],["cbd",[],false,0,false,"cbd"],["thc",[],false,0,false,"thc"]],"Kódy léčebného konopí.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "ZOL" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "icpe" TEXT NOT NULL DEFAULT '',
  "porcislo" TEXT NOT NULL DEFAULT '',
  "sszkod" TEXT NOT NULL DEFAULT '',
  "lekicz" TEXT NOT NULL DEFAULT '',
  "lekicpe" TEXT NOT NULL DEFAULT '',
  "typzol" INTEGER NOT NULL DEFAULT 0,
  "vystav" INTEGER NOT NULL DEFAULT 0,
  "duvod" TEXT NOT NULL DEFAULT '',
  "vystavke" INTEGER NOT NULL DEFAULT 0,
  "prildruh" TEXT NOT NULL DEFAULT '',
  "prilnaz" TEXT NOT NULL DEFAULT '',
  "prilsoub" TEXT NOT NULL DEFAULT '',
  "vychod" INTEGER NOT NULL DEFAULT 0,
  "vychdo" INTEGER NOT NULL DEFAULT 0,
  "adrod" INTEGER NOT NULL DEFAULT 0,
  "adrdo" INTEGER NOT NULL DEFAULT 0,
  "adr1" TEXT NOT NULL DEFAULT '',
  "cis_pop" TEXT NOT NULL DEFAULT '',
  "cis_ori" TEXT NOT NULL DEFAULT '',
  "dodatek" TEXT NOT NULL DEFAULT '',
  "psc" TEXT NOT NULL DEFAULT '',
  "adr2" TEXT NOT NULL DEFAULT '',
  "kod2" TEXT NOT NULL DEFAULT '',
  "ezol" INTEGER NOT NULL DEFAULT 0,
  "dat_zol" INTEGER NOT NULL DEFAULT 0,
  "id_zol" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "id_hpn" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_porcislo" BLOB NOT NULL DEFAULT x'',
  "_key_icpe" BLOB NOT NULL DEFAULT x'',
  "_key_id_zol" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["ZOL",[["rod_cis","C",13,0,"","",""],["jmeno","C",30,0,"","",""],["datum","D",0,0,"","",""],["icpe","C",8,0,"","",""],["porcislo","C",10,0,"","",""],["sszkod","C",3,0,"","",""],["lekicz","C",8,0,"","",""],["lekicpe","C",8,0,"","",""],["typzol","I",0,0,"","",""],["vystav","D",0,0,"","",""],["duvod","C",250,0,"","",""],["vystavke","D",0,0,"","",""],["prildruh","C",40,0,"","",""],["prilnaz","C",40,0,"","",""],["prilsoub","C",160,0,"","",""],["vychod","D",0,0,"","",""],["vychdo","D",0,0,"","",""],["adrod","D",0,0,"","",""],["adrdo","D",0,0,"","",""],["adr1","C",40,0,"","",""],["cis_pop","C",12,0,"","",""],["cis_ori","C",4,0,"","",""],["dodatek","C",40,0,"","",""],["psc","C",11,0,"","",""],["adr2","C",40,0,"","",""],["kod2","C",2,0,"","",""],["ezol","L",0,0,"","",""],["dat_zol","T",0,0,"","",""],["id_zol","C",40,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["id_hpn","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["datum",[],false,0,false,"datum"],["porcislo",[],false,0,false,"porcislo"],["icpe",[],false,0,false,"icpe"],["id_hpn",[],false,0,false,"id_hpn"],["id",[],false,1,false,"id"],["id_zol",[],false,0,false,"id_zol"]],"Žádosti ošetřujícího lékaře","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "VAKCIN" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "idvakc" TEXT NOT NULL DEFAULT '',
  "indi1" TEXT NOT NULL DEFAULT '',
  "indi2" TEXT NOT NULL DEFAULT '',
  "indi3" TEXT NOT NULL DEFAULT '',
  "indijina" TEXT NOT NULL DEFAULT '',
  "typocko" TEXT NOT NULL DEFAULT '',
  "typnaz" TEXT NOT NULL DEFAULT '',
  "stav" TEXT NOT NULL DEFAULT '',
  "iddav1" TEXT NOT NULL DEFAULT '',
  "datplan1" INTEGER NOT NULL DEFAULT 0,
  "latka1" TEXT NOT NULL DEFAULT '',
  "nazev1" TEXT NOT NULL DEFAULT '',
  "datdav1" INTEGER NOT NULL DEFAULT 0,
  "sarze1" TEXT NOT NULL DEFAULT '',
  "cesta1" TEXT NOT NULL DEFAULT '',
  "misto1" TEXT NOT NULL DEFAULT '',
  "datexp1" INTEGER NOT NULL DEFAULT 0,
  "pozn1" TEXT NOT NULL DEFAULT '',
  "prac1" TEXT NOT NULL DEFAULT '',
  "iddav2" TEXT NOT NULL DEFAULT '',
  "datplan2" INTEGER NOT NULL DEFAULT 0,
  "latka2" TEXT NOT NULL DEFAULT '',
  "nazev2" TEXT NOT NULL DEFAULT '',
  "datdav2" INTEGER NOT NULL DEFAULT 0,
  "sarze2" TEXT NOT NULL DEFAULT '',
  "cesta2" TEXT NOT NULL DEFAULT '',
  "misto2" TEXT NOT NULL DEFAULT '',
  "datexp2" INTEGER NOT NULL DEFAULT 0,
  "pozn2" TEXT NOT NULL DEFAULT '',
  "prac2" TEXT NOT NULL DEFAULT '',
  "iddav3" TEXT NOT NULL DEFAULT '',
  "datplan3" INTEGER NOT NULL DEFAULT 0,
  "latka3" TEXT NOT NULL DEFAULT '',
  "nazev3" TEXT NOT NULL DEFAULT '',
  "datdav3" INTEGER NOT NULL DEFAULT 0,
  "sarze3" TEXT NOT NULL DEFAULT '',
  "cesta3" TEXT NOT NULL DEFAULT '',
  "misto3" TEXT NOT NULL DEFAULT '',
  "datexp3" INTEGER NOT NULL DEFAULT 0,
  "pozn3" TEXT NOT NULL DEFAULT '',
  "prac3" TEXT NOT NULL DEFAULT '',
  "iddav4" TEXT NOT NULL DEFAULT '',
  "datplan4" INTEGER NOT NULL DEFAULT 0,
  "latka4" TEXT NOT NULL DEFAULT '',
  "nazev4" TEXT NOT NULL DEFAULT '',
  "datdav4" INTEGER NOT NULL DEFAULT 0,
  "sarze4" TEXT NOT NULL DEFAULT '',
  "cesta4" TEXT NOT NULL DEFAULT '',
  "misto4" TEXT NOT NULL DEFAULT '',
  "datexp4" INTEGER NOT NULL DEFAULT 0,
  "pozn4" TEXT NOT NULL DEFAULT '',
  "prac4" TEXT NOT NULL DEFAULT '',
  "iddav5" TEXT NOT NULL DEFAULT '',
  "datplan5" INTEGER NOT NULL DEFAULT 0,
  "latka5" TEXT NOT NULL DEFAULT '',
  "nazev5" TEXT NOT NULL DEFAULT '',
  "datdav5" INTEGER NOT NULL DEFAULT 0,
  "sarze5" TEXT NOT NULL DEFAULT '',
  "cesta5" TEXT NOT NULL DEFAULT '',
  "misto5" TEXT NOT NULL DEFAULT '',
  "datexp5" INTEGER NOT NULL DEFAULT 0,
  "pozn5" TEXT NOT NULL DEFAULT '',
  "prac5" TEXT NOT NULL DEFAULT '',
  "iddav6" TEXT NOT NULL DEFAULT '',
  "datplan6" INTEGER NOT NULL DEFAULT 0,
  "latka6" TEXT NOT NULL DEFAULT '',
  "nazev6" TEXT NOT NULL DEFAULT '',
  "datdav6" INTEGER NOT NULL DEFAULT 0,
  "sarze6" TEXT NOT NULL DEFAULT '',
  "cesta6" TEXT NOT NULL DEFAULT '',
  "misto6" TEXT NOT NULL DEFAULT '',
  "datexp6" INTEGER NOT NULL DEFAULT 0,
  "pozn6" TEXT NOT NULL DEFAULT '',
  "prac6" TEXT NOT NULL DEFAULT '',
  "iddav7" TEXT NOT NULL DEFAULT '',
  "datplan7" INTEGER NOT NULL DEFAULT 0,
  "latka7" TEXT NOT NULL DEFAULT '',
  "nazev7" TEXT NOT NULL DEFAULT '',
  "datdav7" INTEGER NOT NULL DEFAULT 0,
  "sarze7" TEXT NOT NULL DEFAULT '',
  "cesta7" TEXT NOT NULL DEFAULT '',
  "misto7" TEXT NOT NULL DEFAULT '',
  "datexp7" INTEGER NOT NULL DEFAULT 0,
  "pozn7" TEXT NOT NULL DEFAULT '',
  "prac7" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_typocko" BLOB NOT NULL DEFAULT x'',
  "_key_stav" BLOB NOT NULL DEFAULT x'',
  "_key_typnaz" BLOB NOT NULL DEFAULT x'',
  "_key_idvakc" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["VAKCIN",[["rod_cis","C",13,0,"Rod.číslo","99-99-99/9999",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Dat.indikace","",""],["idvakc","C",13,0,"ID vakcinace","",""],["indi1","C",3,0,"Indikace 1","",""],["indi2","C",3,0,"Indikace 2","",""],["indi3","C",3,0,"Indikace 3","",""],["indijina","C",40,0,"Jiná indikace","",""],["typocko","C",4,0,"Typ očkování kód","",""],["typnaz","C",60,0,"Typ očkování název","",""],["stav","C",12,0,"Stav","",""],["iddav1","C",13,0,"ID 1.dávky","",""],["datplan1","T",0,0,"","",""],["latka1","C",4,0,"Očk.látka kód","",""],["nazev1","C",60,0,"Očk.látka název","",""],["datdav1","D",0,0,"Dat.vakcinace","",""],["sarze1","C",30,0,"Šarže","",""],["cesta1","C",2,0,"Cesta podání","",""],["misto1","C",2,0,"Místo vpichu","",""],["datexp1","D",0,0,"Dat.expirace","",""],["pozn1","C",60,0,"Poznámka","",""],["prac1","C",60,0,"Pracoviště","",""],["iddav2","C",13,0,"ID 2.dávky","",""],["datplan2","T",0,0,"","",""],["latka2","C",4,0,"Očk.látka kód","",""],["nazev2","C",60,0,"Očk.látka název","",""],["datdav2","D",0,0,"Dat.vakcinace","",""],["sarze2","C",30,0,"Šarže","",""],["cesta2","C",2,0,"Cesta podání","",""],["misto2","C",2,0,"Místo vpichu","",""],["datexp2","D",0,0,"Dat.expirace","",""],["pozn2","C",60,0,"Poznámka","",""],["prac2","C",60,0,"Pracoviště","",""],["iddav3","C",13,0,"","",""],["datplan3","T",0,0,"","",""],["latka3","C",4,0,"","",""],["nazev3","C",60,0,"","",""],["datdav3","D",0,0,"","",""],["sarze3","C",30,0,"","",""],["cesta3","C",2,0,"","",""],["misto3","C",2,0,"","",""],["datexp3","D",0,0,"","",""],["pozn3","C",60,0,"","",""],["prac3","C",60,0,"","",""],["iddav4","C",13,0,"","",""],["datplan4","T",0,0,"","",""],["latka4","C",4,0,"","",""],["nazev4","C",60,0,"","",""],["datdav4","D",0,0,"","",""],["sarze4","C",30,0,"","",""],["cesta4","C",2,0,"","",""],["misto4","C",2,0,"","",""],["datexp4","D",0,0,"","",""],["pozn4","C",60,0,"","",""],["prac4","C",60,0,"","",""],["iddav5","C",13,0,"","",""],["datplan5","T",0,0,"","",""],["latka5","C",4,0,"","",""],["nazev5","C",60,0,"","",""],["datdav5","D",0,0,"","",""],["sarze5","C",30,0,"","",""],["cesta5","C",2,0,"","",""],["misto5","C",2,0,"","",""],["datexp5","D",0,0,"","",""],["pozn5","C",60,0,"","",""],["prac5","C",60,0,"","",""],["iddav6","C",13,0,"","",""],["datplan6","T",0,0,"","",""],["latka6","C",4,0,"","",""],["nazev6","C",60,0,"","",""],["datdav6","D",0,0,"","",""],["sarze6","C",30,0,"","",""],["cesta6","C",2,0,"","",""],["misto6","C",2,0,"","",""],["datexp6","D",0,0,"","",""],["pozn6","C",60,0,"","",""],["prac6","C",60,0,"","",""],["iddav7","C",13,0,"","",""],["datplan7","T",0,0,"","",""],["latka7","C",4,0,"","",""],["nazev7","C",60,0,"","",""],["datdav7","D",0,0,"","",""],["sarze7","C",30,0,"","",""],["cesta7","C",2,0,"","",""],["misto7","C",2,0,"","",""],["datexp7","D",0,0,"","",""],["pozn7","C",60,0,"","",""],["prac7","C",60,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum",[],false,0,false,"datum"],["jmeno",[],true,0,false,"jmeno"],["typocko",[],false,0,false,"typocko"],["stav",[],true,0,false,"stav"],["typnaz",[],true,0,false,"typnaz"],["id",[],false,1,false,"id"],["idvakc",[],false,0,false,"idvakc"]],"Vakcinace (ve vazbě na ISIN).","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "EO_LATKA" (
  "kod" TEXT NOT NULL DEFAULT '',
  "nemoci" TEXT NOT NULL DEFAULT '',
  "specifik" TEXT NOT NULL DEFAULT '',
  "poznamka" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_nemoci" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["EO_LATKA",[["kod","C",7,0,"Kód","",""],["nemoci","C",254,0,"Onemocnění","",""],["specifik","C",254,0,"Specifikace","",""],["poznamka","C",254,0,"Poznámka","",""],["naz","C",254,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["kod",[],false,0,false,"kod"],["id",[],false,1,false,"id"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"],["nemoci",[["nemoci",10,0,0,"",""]],false,0,false,"left(nemoci, 10)"]],"Očkovací látky dle SUKL.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "EO_NEMOC" (
  "kod" TEXT NOT NULL DEFAULT '',
  "zkratka" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_zkratka" BLOB NOT NULL DEFAULT x'',
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["EO_NEMOC",[["kod","C",5,0,"Kód","",""],["zkratka","C",30,0,"Zkratka","",""],["naz","C",254,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["zkratka",[],true,0,false,"zkratka"],["id",[],false,1,false,"id"],["kod",[],false,0,false,"kod"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"]],"Číselník nemocí.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "EO_SCHEM" (
  "kod" TEXT NOT NULL DEFAULT '',
  "pohlavi" TEXT NOT NULL DEFAULT '',
  "vekod" INTEGER NOT NULL DEFAULT 0,
  "vekdo" INTEGER NOT NULL DEFAULT 0,
  "default" INTEGER NOT NULL DEFAULT 0,
  "ocklatka" TEXT NOT NULL DEFAULT '',
  "vyhlaska" TEXT NOT NULL DEFAULT '',
  "popis" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_ocklatka" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["EO_SCHEM",[["kod","C",20,0,"Kód","",""],["pohlavi","C",1,0,"Pohlaví","",""],["vekod","N",5,0,"Věk od","",""],["vekdo","N",5,0,"Věk do","",""],["default","N",1,0,"Defaultní","",""],["ocklatka","C",7,0,"Očk.látka","",""],["vyhlaska","C",10,0,"Sch-vyhl-SPC-OK","",""],["popis","C",254,0,"Popis","",""],["naz","C",254,0,"Název látky","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["kod",[],false,0,false,"kod"],["id",[],false,1,false,"id"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"],["ocklatka",[],false,0,false,"ocklatka"]],"Očkovací schémata.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "EO_DAVKA" (
  "kod" TEXT NOT NULL DEFAULT '',
  "poradi" TEXT NOT NULL DEFAULT '',
  "denod" INTEGER NOT NULL DEFAULT 0,
  "dendo" INTEGER NOT NULL DEFAULT 0,
  "schema" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_schema" BLOB NOT NULL DEFAULT x'',
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_poradi" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["EO_DAVKA",[["kod","C",20,0,"Kód","",""],["poradi","C",2,0,"Pořadí dávky","",""],["denod","N",5,0,"Den od","",""],["dendo","N",5,0,"Den do","",""],["schema","C",20,0,"Očk.schéma","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["schema",[],false,0,false,"schema"],["kod",[],false,0,false,"kod"],["id",[],false,1,false,"id"],["poradi",[],false,0,false,"poradi"]],"Dávky pro očkovací schémata.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "STOMAV" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["STOMAV",[["kod","C",6,0,"Kód","",""],["naz","C",140,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,2,false,"id"],["kod",[],false,0,false,"kod"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"]],"Stomatologické výrobky podle laboratoří.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "POUKAZY" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "ltyp" TEXT NOT NULL DEFAULT '',
  "typpouk" TEXT NOT NULL DEFAULT '',
  "platdo" INTEGER NOT NULL DEFAULT 0,
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "doplnek" TEXT NOT NULL DEFAULT '',
  "skupina" TEXT NOT NULL DEFAULT '',
  "mj" TEXT NOT NULL DEFAULT '',
  "mnoz" INTEGER NOT NULL DEFAULT 0,
  "uhrada" TEXT NOT NULL DEFAULT '',
  "familie" TEXT NOT NULL DEFAULT '',
  "max" INTEGER NOT NULL DEFAULT 0,
  "cena" INTEGER NOT NULL DEFAULT 0,
  "dia" TEXT NOT NULL DEFAULT '',
  "ostdia" TEXT NOT NULL DEFAULT '',
  "nemen" INTEGER NOT NULL DEFAULT 0,
  "pozn" TEXT NOT NULL DEFAULT '',
  "pozn_zp" TEXT NOT NULL DEFAULT '',
  "stavschv" TEXT NOT NULL DEFAULT '',
  "rev_spec" TEXT NOT NULL DEFAULT '',
  "rev_zduv" TEXT NOT NULL DEFAULT '',
  "rev_datp" INTEGER NOT NULL DEFAULT 0,
  "rev_czad" TEXT NOT NULL DEFAULT '',
  "rev_sign" INTEGER NOT NULL DEFAULT 0,
  "rev_anat" TEXT NOT NULL DEFAULT '',
  "rev_rana" TEXT NOT NULL DEFAULT '',
  "rev_del" INTEGER NOT NULL DEFAULT 0,
  "rev_sir" INTEGER NOT NULL DEFAULT 0,
  "rev_hlo" INTEGER NOT NULL DEFAULT 0,
  "lec_doc" INTEGER NOT NULL DEFAULT 0,
  "lec_mes" INTEGER NOT NULL DEFAULT 0,
  "lec_vlas" INTEGER NOT NULL DEFAULT 0,
  "lec_rep" INTEGER NOT NULL DEFAULT 0,
  "lec_stup" TEXT NOT NULL DEFAULT '',
  "fon_indi" TEXT NOT NULL DEFAULT '',
  "opt_vzd" TEXT NOT NULL DEFAULT '',
  "opt_bifo" TEXT NOT NULL DEFAULT '',
  "opt_abs" TEXT NOT NULL DEFAULT '',
  "opt_typ" TEXT NOT NULL DEFAULT '',
  "opt_prov" TEXT NOT NULL DEFAULT '',
  "op_sfer" INTEGER NOT NULL DEFAULT 0,
  "op_pris" INTEGER NOT NULL DEFAULT 0,
  "op_horp" INTEGER NOT NULL DEFAULT 0,
  "op_hor" TEXT NOT NULL DEFAULT '',
  "op_verp" INTEGER NOT NULL DEFAULT 0,
  "op_ver" TEXT NOT NULL DEFAULT '',
  "op_add" INTEGER NOT NULL DEFAULT 0,
  "op_osa" INTEGER NOT NULL DEFAULT 0,
  "op_cdp" INTEGER NOT NULL DEFAULT 0,
  "op_pdp" INTEGER NOT NULL DEFAULT 0,
  "ol_sfer" INTEGER NOT NULL DEFAULT 0,
  "ol_pris" INTEGER NOT NULL DEFAULT 0,
  "ol_horp" INTEGER NOT NULL DEFAULT 0,
  "ol_hor" TEXT NOT NULL DEFAULT '',
  "ol_verp" INTEGER NOT NULL DEFAULT 0,
  "ol_ver" TEXT NOT NULL DEFAULT '',
  "ol_add" INTEGER NOT NULL DEFAULT 0,
  "ol_osa" INTEGER NOT NULL DEFAULT 0,
  "ol_cdp" INTEGER NOT NULL DEFAULT 0,
  "ol_pdp" INTEGER NOT NULL DEFAULT 0,
  "epoukaz" INTEGER NOT NULL DEFAULT 0,
  "dat_odesl" INTEGER NOT NULL DEFAULT 0,
  "id_zpravy" TEXT NOT NULL DEFAULT '',
  "dat_prij" INTEGER NOT NULL DEFAULT 0,
  "carkod" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_typpouk" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["POUKAZY",[["rod_cis","C",13,0,"Rod.číslo","99-99-99/9999",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["ltyp","C",1,0,"Typ předpiu","",""],["typpouk","C",3,0,"Typ poukazu","",""],["platdo","D",0,0,"Platnost do","",""],["kod","C",7,0,"Kód ZP","",""],["nazev","C",70,0,"Název ZP","",""],["doplnek","C",75,0,"","",""],["skupina","C",2,0,"Skupina ZP","",""],["mj","C",4,0,"Měr.jednotka","",""],["mnoz","N",7,2,"Množství","",""],["uhrada","C",4,0,"Úhrada","",""],["familie","C",1,0,"Rodina","",""],["max","N",6,1,"Max.cena","",""],["cena","N",6,1,"Konečná cena","",""],["dia","C",5,0,"Diagnóza","",""],["ostdia","C",50,0,"Ost.diagnózy","",""],["nemen","L",0,0,"Nezaměňovat","",""],["pozn","C",100,0,"Poznámka","",""],["pozn_zp","C",100,0,"Pozn. pro ZP","",""],["stavschv","C",20,0,"Stav schval.","",""],["rev_spec","C",100,0,"Specifikace","",""],["rev_zduv","C",100,0,"Zdůvodnění","",""],["rev_datp","D",0,0,"Dat.podání","",""],["rev_czad","C",7,0,"Č.žádanky","",""],["rev_sign","D",0,0,"Sign.kód","",""],["rev_anat","C",100,0,"Anat.lokalizace","",""],["rev_rana","C",100,0,"Popis rány","",""],["rev_del","N",5,1,"Délka","",""],["rev_sir","N",5,1,"Šířka","",""],["rev_hlo","N",5,1,"Hloubka","",""],["lec_doc","L",0,0,"Dočasná","",""],["lec_mes","N",3,0,"Počet měsíců","",""],["lec_vlas","L",0,0,"Vlastnictví","",""],["lec_rep","L",0,0,"Repasovaná","",""],["lec_stup","C",1,0,"St.inkontinence","",""],["fon_indi","C",7,0,"Ind.skupina","",""],["opt_vzd","C",20,0,"","",""],["opt_bifo","C",10,0,"","",""],["opt_abs","C",20,0,"","",""],["opt_typ","C",20,0,"","",""],["opt_prov","C",15,0,"","",""],["op_sfer","N",6,2,"","",""],["op_pris","N",3,0,"","",""],["op_horp","N",5,2,"","",""],["op_hor","C",10,0,"","",""],["op_verp","N",5,2,"","",""],["op_ver","C",10,0,"","",""],["op_add","N",5,2,"","",""],["op_osa","N",3,0,"","",""],["op_cdp","N",6,2,"","",""],["op_pdp","N",5,2,"","",""],["ol_sfer","N",6,2,"","",""],["ol_pris","N",3,0,"","",""],["ol_horp","N",5,2,"","",""],["ol_hor","C",10,0,"","",""],["ol_verp","N",5,2,"","",""],["ol_ver","C",10,0,"","",""],["ol_add","N",5,2,"","",""],["ol_osa","N",3,0,"","",""],["ol_cdp","N",6,2,"","",""],["ol_pdp","N",5,2,"","",""],["epoukaz","L",0,0,"Odesláno CÚ SUKL","",""],["dat_odesl","T",0,0,"Dat.odeslání","",""],["id_zpravy","C",36,0,"ID zprávy","",""],["dat_prij","T",0,0,"Dat.přijetí","",""],["carkod","C",25,0,"Čárový kód","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["datum",[],false,0,false,"datum"],["datopr",[],false,0,false,"datopr"],["id",[],false,1,false,"id"],["nazev",[],true,0,false,"nazev"],["typpouk",[],true,0,false,"typpouk"]],"Poukazy na zdravotnické prostředky","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "UZIS_LAT" (
  "kodsukl" TEXT NOT NULL DEFAULT '',
  "nazsukl" TEXT NOT NULL DEFAULT '',
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "koddg" TEXT NOT NULL DEFAULT '',
  "nazevdg" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  "_key_nazsukl" BLOB NOT NULL DEFAULT x'',
  "_key_kodsukl" BLOB NOT NULL DEFAULT x'',
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_nazevdg" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UZIS_LAT",[["kodsukl","C",7,0,"Kód SUKL","",""],["nazsukl","C",254,0,"Název SUKL","",""],["kod","C",10,0,"Kód UZIS","",""],["nazev","C",254,0,"Název UZIS","",""],["koddg","C",254,0,"Kódy nemocí","",""],["nazevdg","C",254,0,"Názvy nemocí","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,2,false,"id"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"],["nazsukl",[["nazsukl",10,0,0,"",""]],true,0,false,"left(nazsukl, 10)"],["kodsukl",[],false,0,false,"kodsukl"],["kod",[],false,0,false,"kod"],["nazevdg",[["nazevdg",10,0,0,"",""]],true,0,false,"left(nazevdg, 10)"]],"Číselník očkovacích látekdle ÚZIS.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "UZIS_CES" (
  "kod" TEXT NOT NULL DEFAULT '',
  "suklkod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_suklkod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UZIS_CES",[["kod","C",10,0,"Kód","",""],["suklkod","C",15,0,"Kód SUKL","",""],["nazev","C",254,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,2,false,"id"],["kod",[],false,0,false,"kod"],["suklkod",[],false,0,false,"suklkod"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"]],"Číselník aplikačních cest dle ÚZIS.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "UZIS_MIS" (
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UZIS_MIS",[["kod","C",10,0,"Kód","",""],["nazev","C",254,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,2,false,"id"],["kod",[],false,0,false,"kod"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"]],"Číselník míst aplikace dle ÚZIS.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "UZIS_TYP" (
  "kod" TEXT NOT NULL DEFAULT '',
  "nazev" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_nazev" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UZIS_TYP",[["kod","C",10,0,"Kód","",""],["nazev","C",254,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["id",[],false,2,false,"id"],["kod",[],false,0,false,"kod"],["nazev",[["nazev",10,0,0,"",""]],true,0,false,"left(nazev, 10)"]],"Číselník typů vakcinace dle ÚZIS.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "SUKL_ZP" (
  "kod" TEXT NOT NULL DEFAULT '',
  "pkod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "dop" TEXT NOT NULL DEFAULT '',
  "pro" TEXT NOT NULL DEFAULT '',
  "typ" TEXT NOT NULL DEFAULT '',
  "mjd" INTEGER NOT NULL DEFAULT 0,
  "mj" TEXT NOT NULL DEFAULT '',
  "tbal" TEXT NOT NULL DEFAULT '',
  "vyr" TEXT NOT NULL DEFAULT '',
  "zem" TEXT NOT NULL DEFAULT '',
  "ohl" TEXT NOT NULL DEFAULT '',
  "uhr1" INTEGER NOT NULL DEFAULT 0,
  "lim1" TEXT NOT NULL DEFAULT '',
  "ome1" TEXT NOT NULL DEFAULT '',
  "uhr2" INTEGER NOT NULL DEFAULT 0,
  "lim2" TEXT NOT NULL DEFAULT '',
  "ome2" TEXT NOT NULL DEFAULT '',
  "uhr3" INTEGER NOT NULL DEFAULT 0,
  "lim3" TEXT NOT NULL DEFAULT '',
  "ome3" TEXT NOT NULL DEFAULT '',
  "mfc" INTEGER NOT NULL DEFAULT 0,
  "dnc" INTEGER NOT NULL DEFAULT 0,
  "uhs" TEXT NOT NULL DEFAULT '',
  "upo" TEXT NOT NULL DEFAULT '',
  "uhp" INTEGER NOT NULL DEFAULT 0,
  "udoks" INTEGER NOT NULL DEFAULT 0,
  "udo" INTEGER NOT NULL DEFAULT 0,
  "skp" TEXT NOT NULL DEFAULT '',
  "dat" INTEGER NOT NULL DEFAULT 0,
  "kat" TEXT NOT NULL DEFAULT '',
  "rp1" TEXT NOT NULL DEFAULT '',
  "rp2" INTEGER NOT NULL DEFAULT 0,
  "rp3" TEXT NOT NULL DEFAULT '',
  "rp4" INTEGER NOT NULL DEFAULT 0,
  "rp5" TEXT NOT NULL DEFAULT '',
  "riziko" TEXT NOT NULL DEFAULT '',
  "typ_pom" TEXT NOT NULL DEFAULT '',
  "vek_od" INTEGER NOT NULL DEFAULT 0,
  "vek_do" INTEGER NOT NULL DEFAULT 0,
  "kod_sklo" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  "_key_dop" BLOB NOT NULL DEFAULT x'',
  "_key_typ" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["SUKL_ZP",[["kod","C",7,0,"Kód","",""],["pkod","C",7,0,"Pův.kód","",""],["naz","C",70,0,"Název","",""],["dop","C",80,0,"Doplněk","",""],["pro","C",1,0,"Preskripce","",""],["typ","C",2,0,"Typ skupiny","",""],["mjd","N",13,2,"MJ v balení","",""],["mj","C",4,0,"Měr.jednotka","",""],["tbal","C",4,0,"Typ balení","",""],["vyr","C",3,0,"Výrobce","",""],["zem","C",3,0,"Země","",""],["ohl","C",80,0,"Ohlašovatel","",""],["uhr1","N",13,2,"Úhrada 1","",""],["lim1","C",1,0,"Příznak 1","",""],["ome1","C",80,0,"Omezení 1","",""],["uhr2","N",13,2,"Úhrada 2","",""],["lim2","C",1,0,"Příznak 2","",""],["ome2","C",80,0,"Omezení 2","",""],["uhr3","N",13,2,"Úhrada 3","",""],["lim3","C",1,0,"Příznak 3","",""],["ome3","C",80,0,"Omezení 3","",""],["mfc","N",13,2,"Konečná cena","",""],["dnc","I",0,0,"Ujednání","",""],["uhs","C",11,0,"Úhr.skupina","",""],["upo","C",1,0,"Způsob úhrady","",""],["uhp","N",5,2,"Úhrada proc.","",""],["udoks","I",0,0,"MJ za dobu","",""],["udo","I",0,0,"Užitná dobs","",""],["skp","C",1,0,"Skup.postižení","",""],["dat","D",0,0,"Dat.změny","",""],["kat","C",5,0,"Kategorie","",""],["rp1","C",80,0,"","",""],["rp2","N",13,2,"","",""],["rp3","C",80,0,"","",""],["rp4","N",13,2,"","",""],["rp5","C",80,0,"","",""],["riziko","C",1,0,"Riziko","",""],["typ_pom","C",20,0,"Typ pomůcky","",""],["vek_od","I",0,0,"Věk od","",""],["vek_do","I",0,0,"Věk do","",""],["kod_sklo","C",80,0,"Kód skel","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[],true,0,false,"naz"],["dop",[],true,0,false,"dop"],["id",[],false,1,false,"id"],["typ",[],false,0,false,"typ"]],"Zdravotnické prostředky SUKL","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "UHRVYHL" (
  "kod" TEXT NOT NULL DEFAULT '',
  "regul1" TEXT NOT NULL DEFAULT '',
  "regul2" TEXT NOT NULL DEFAULT '',
  "regul3" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UHRVYHL",[["kod","C",5,0,"","",""],["regul1","C",254,0,"","",""],["regul2","C",254,0,"","",""],["regul3","C",254,0,"","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["kod",[],true,0,false,"kod"],["id",[],false,1,false,"id"]],"Úhradová vyhláška","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "POP" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "typ" INTEGER NOT NULL DEFAULT 0,
  "icpe" TEXT NOT NULL DEFAULT '',
  "porcislo" TEXT NOT NULL DEFAULT '',
  "sszkod" TEXT NOT NULL DEFAULT '',
  "lekicz" TEXT NOT NULL DEFAULT '',
  "lekicpe" TEXT NOT NULL DEFAULT '',
  "vystavod" INTEGER NOT NULL DEFAULT 0,
  "datumod" INTEGER NOT NULL DEFAULT 0,
  "onemoc" INTEGER NOT NULL DEFAULT 0,
  "karant" INTEGER NOT NULL DEFAULT 0,
  "nempec" INTEGER NOT NULL DEFAULT 0,
  "inkurod" INTEGER NOT NULL DEFAULT 0,
  "dia" TEXT NOT NULL DEFAULT '',
  "hospod" INTEGER NOT NULL DEFAULT 0,
  "hospdo" INTEGER NOT NULL DEFAULT 0,
  "hospdia" TEXT NOT NULL DEFAULT '',
  "navazcis" TEXT NOT NULL DEFAULT '',
  "navazod" INTEGER NOT NULL DEFAULT 0,
  "kontdat" INTEGER NOT NULL DEFAULT 0,
  "kontpzs" TEXT NOT NULL DEFAULT '',
  "kontsid" TEXT NOT NULL DEFAULT '',
  "konticz" TEXT NOT NULL DEFAULT '',
  "ptnp" INTEGER NOT NULL DEFAULT 0,
  "ptnpke" INTEGER NOT NULL DEFAULT 0,
  "ptnpkon" INTEGER NOT NULL DEFAULT 0,
  "vystavdo" INTEGER NOT NULL DEFAULT 0,
  "datumdo" INTEGER NOT NULL DEFAULT 0,
  "diakon" TEXT NOT NULL DEFAULT '',
  "epop1" INTEGER NOT NULL DEFAULT 0,
  "epop2" INTEGER NOT NULL DEFAULT 0,
  "eptnp" INTEGER NOT NULL DEFAULT 0,
  "dat_rpop1" INTEGER NOT NULL DEFAULT 0,
  "id_rpop1" TEXT NOT NULL DEFAULT '',
  "dat_rpop2" INTEGER NOT NULL DEFAULT 0,
  "id_rpop2" TEXT NOT NULL DEFAULT '',
  "dat_ptnp" INTEGER NOT NULL DEFAULT 0,
  "id_ptnp" TEXT NOT NULL DEFAULT '',
  "dat_hol" INTEGER NOT NULL DEFAULT 0,
  "id_hol" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "zamek" TEXT NOT NULL DEFAULT '',
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_icpe" BLOB NOT NULL DEFAULT x'',
  "_key_id_ptnp" BLOB NOT NULL DEFAULT x'',
  "_key_id_rpop1" BLOB NOT NULL DEFAULT x'',
  "_key_id_rpop2" BLOB NOT NULL DEFAULT x'',
  "_key_porcislo" BLOB NOT NULL DEFAULT x'',
  "_key_cispop" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["POP",[["rod_cis","C",13,0,"Rodné číslo","",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["typ","I",0,0,"Typ","",""],["icpe","C",8,0,"IČPE","",""],["porcislo","C",10,0,"Poř.číslo","",""],["sszkod","C",3,0,"Kód SSZ","",""],["lekicz","C",8,0,"Lékař IČZ","",""],["lekicpe","C",8,0,"Lékař IČPE","",""],["vystavod","D",0,0,"Dat.vystavení","",""],["datumod","D",0,0,"Dat.vzniku","",""],["onemoc","L",0,0,"Onemocněla","",""],["karant","L",0,0,"Karanténa","",""],["nempec","L",0,0,"Nemož.péče","",""],["inkurod","D",0,0,"Inkur.od","",""],["dia","C",5,0,"Diagnóza","",""],["hospod","D",0,0,"Hospit.od","",""],["hospdo","D",0,0,"Hospit.do","",""],["hospdia","C",5,0,"Hospit.diagnóza","",""],["navazcis","C",40,0,"Navaz.číslo","",""],["navazod","D",0,0,"Navaz.od","",""],["kontdat","D",0,0,"Dat.kontroly","",""],["kontpzs","C",40,0,"Kontrola PZS","",""],["kontsid","C",40,0,"Kontrola sídlo","",""],["konticz","C",8,0,"Kontrola IČZ","",""],["ptnp","D",0,0,"Dat.PTNP","",""],["ptnpke","D",0,0,"PTNP ke dni","",""],["ptnpkon","D",0,0,"PTNP kontrola","",""],["vystavdo","D",0,0,"Dat.ukončení","",""],["datumdo","D",0,0,"Ukonč.do","",""],["diakon","C",5,0,"Kon.diagnóza","",""],["epop1","L",0,0,"Podání RPOP1","",""],["epop2","L",0,0,"Podání RPOP2","",""],["eptnp","L",0,0,"Podání PTNP","",""],["dat_rpop1","T",0,0,"Dat.RPOP1","",""],["id_rpop1","C",40,0,"ID RPOP1","",""],["dat_rpop2","T",0,0,"Dat.RPOP2","",""],["id_rpop2","C",40,0,"ID RPOP2","",""],["dat_ptnp","T",0,0,"Dat.PTNP","",""],["id_ptnp","C",40,0,"ID PTNP","",""],["dat_hol","T",0,0,"Dat.HOL","",""],["id_hol","C",40,0,"ID HOL","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["zamek","C",1,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["jmeno",[],true,0,false,"jmeno"],["datum",[],false,0,false,"datum"],["icpe",[],false,0,false,"icpe"],["vystavdo",[],false,0,false,"vystavdo"],["vystavod",[],false,0,false,"vystavod"],["id_ptnp",[],false,0,false,"id_ptnp"],["id_rpop1",[],false,0,false,"id_rpop1"],["epop2",[],false,0,false,"epop2"],["epop1",[],false,0,false,"epop1"],["id",[],false,1,false,"id"],["id_rpop2",[],false,0,false,"id_rpop2"],["typ",[],false,0,false,"typ"],["porcislo",[],false,0,false,"porcislo"],["cispop",[["icpe",0,0,0,"",""],["porcislo",0,0,0,"",""]],false,0,false,"icpe + porcislo"]],"Rozhodnutí o potřebě ošetřování/péče.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "UZIS_ARI" (
  "kod" TEXT NOT NULL DEFAULT '',
  "naz" TEXT NOT NULL DEFAULT '',
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_kod" BLOB NOT NULL DEFAULT x'',
  "_key_naz" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["UZIS_ARI",[["kod","C",5,0,"Kód diagnózy","",""],["naz","C",70,0,"Název","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["kod",[],true,0,false,"kod"],["id",[],false,2,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["naz",[["naz",10,0,0,"",""]],true,0,false,"left(naz, 10)"]],"Čísleník diagnóz ARI.","vl_zurnal"] */
);
CREATE TABLE IF NOT EXISTS "ARI" (
  "rod_cis" TEXT NOT NULL DEFAULT '',
  "jmeno" TEXT NOT NULL DEFAULT '',
  "datum" INTEGER NOT NULL DEFAULT 0,
  "datvyset" INTEGER NOT NULL DEFAULT 0,
  "hlavnidg" TEXT NOT NULL DEFAULT '',
  "pozn" TEXT NOT NULL DEFAULT '',
  "idvyset" TEXT NOT NULL DEFAULT '',
  "euzis" INTEGER NOT NULL DEFAULT 0,
  "dat_uzis" INTEGER NOT NULL DEFAULT 0,
  "id_uzis" INTEGER NOT NULL DEFAULT 0,
  "id" INTEGER NOT NULL DEFAULT 0,
  "id_hlava" INTEGER NOT NULL DEFAULT 0,
  "vystavil" TEXT NOT NULL DEFAULT '',
  "opravil" TEXT NOT NULL DEFAULT '',
  "datvyst" INTEGER NOT NULL DEFAULT 0,
  "datopr" INTEGER NOT NULL DEFAULT 0,
  _deleted INTEGER NOT NULL DEFAULT 0,
  "_key_rod_cis" BLOB NOT NULL DEFAULT x'',
  "_key_jmeno" BLOB NOT NULL DEFAULT x'',
  "_key_hlavnidg" BLOB NOT NULL DEFAULT x'',
  _recno INTEGER PRIMARY KEY
  /* declaration ["ARI",[["rod_cis","C",13,0,"Rod.číslo","99-99-99/9999",""],["jmeno","C",30,0,"Jméno","",""],["datum","D",0,0,"Datum","",""],["datvyset","D",0,0,"Dat.vyšetření","",""],["hlavnidg","C",5,0,"Diagnóza","",""],["pozn","C",100,0,"Poznámka","",""],["idvyset","C",36,0,"ID vyšetření","",""],["euzis","L",0,0,"Odesláno ÚZIS","",""],["dat_uzis","T",0,0,"Dat.odeslání","",""],["id_uzis","I",0,0,"ID záznamu","",""],["id","I",0,0,"","",""],["id_hlava","I",0,0,"","",""],["vystavil","C",30,0,"","",""],["opravil","C",30,0,"","",""],["datvyst","T",0,0,"","",""],["datopr","T",0,0,"","",""]],[["rod_cis",[],true,0,false,"rod_cis"],["id",[],false,2,false,"id"],["id_hlava",[],false,0,false,"id_hlava"],["sys_dele",[["",0,3,0,"",""]],false,0,false,"deleted()"],["datum",[],false,0,false,"datum"],["jmeno",[],true,0,false,"jmeno"],["hlavnidg",[],false,0,false,"hlavnidg"],["datvyset",[],false,0,false,"datvyset"]],"Evidence ARI.","vl_zurnal"] */
);
CREATE UNIQUE INDEX "SYS_FT.id" ON "SYS_FT" ("id");
CREATE INDEX "SYS_FT.tabulka" ON "SYS_FT" ("_key_tabulka");
CREATE INDEX "SYS_FT.polozka" ON "SYS_FT" ("_key_polozka");
CREATE INDEX "SYS_FT.slovo" ON "SYS_FT" ("_key_slovo");
CREATE INDEX "SYS_FT.pocet" ON "SYS_FT" ("pocet");
CREATE INDEX "SYS_FT.sys_dele" ON "SYS_FT" ("_deleted");
CREATE UNIQUE INDEX "SYS_FTR.id" ON "SYS_FTR" ("id");
CREATE INDEX "SYS_FTR.id_hlava" ON "SYS_FTR" ("id_hlava");
CREATE INDEX "SYS_FTR.sys_dele" ON "SYS_FTR" ("_deleted");
CREATE INDEX "SYS_ZUR.dat_cas" ON "SYS_ZUR" ("dat_cas");
CREATE INDEX "SYS_ZUR.uzivatel" ON "SYS_ZUR" ("_key_uzivatel");
CREATE INDEX "SYS_ZUR.tabulka" ON "SYS_ZUR" ("_key_tabulka");
CREATE INDEX "SYS_ZUR.id_tab" ON "SYS_ZUR" ("id_tab");
CREATE INDEX "RAVARODI.datum" ON "RAVARODI" ("datum");
CREATE INDEX "RAVARODI.uzivatel" ON "RAVARODI" ("_key_uzivatel");
CREATE INDEX "RAVARODI.akce" ON "RAVARODI" ("_key_akce");
CREATE INDEX "RAVARODI.pocet" ON "RAVARODI" ("pocet");
CREATE UNIQUE INDEX "RAVARODI.id" ON "RAVARODI" ("id");
CREATE INDEX "RAVARODI.cas" ON "RAVARODI" ("cas");
CREATE INDEX "RAVARODI.vystavil" ON "RAVARODI" ("_key_vystavil");
CREATE INDEX "RAVARODI.opravil" ON "RAVARODI" ("_key_opravil");
CREATE INDEX "RAVARODI.datvyst" ON "RAVARODI" ("datvyst");
CREATE INDEX "RAVARODI.datopr" ON "RAVARODI" ("datopr");
CREATE INDEX "RAVARODI.sys_dele" ON "RAVARODI" ("_deleted");
CREATE UNIQUE INDEX "ADRESAR.id" ON "ADRESAR" ("id");
CREATE INDEX "ADRESAR.id_hlava" ON "ADRESAR" ("id_hlava");
CREATE INDEX "ADRESAR.sys_dele" ON "ADRESAR" ("_deleted");
CREATE INDEX "ADRESAR.jmeno" ON "ADRESAR" ("_key_jmeno");
CREATE INDEX "ADRESAR.telefon" ON "ADRESAR" ("_key_telefon");
CREATE INDEX "ADRESAR.misto" ON "ADRESAR" ("_key_misto");
CREATE INDEX "ADRESAR.dic" ON "ADRESAR" ("_key_dic");
CREATE INDEX "ADRESAR.ico" ON "ADRESAR" ("_key_ico");
CREATE INDEX "CENIKVYK.kod" ON "CENIKVYK" ("_key_kod");
CREATE INDEX "CENIKVYK.naz" ON "CENIKVYK" ("_key_naz");
CREATE UNIQUE INDEX "CENIKVYK.id" ON "CENIKVYK" ("id");
CREATE INDEX "CENIKVYK.id_hlava" ON "CENIKVYK" ("id_hlava");
CREATE INDEX "CENIKVYK.sys_dele" ON "CENIKVYK" ("_deleted");
CREATE INDEX "CENIKVYK.kodvyk" ON "CENIKVYK" ("_key_kodvyk");
CREATE INDEX "CENLAB.kod" ON "CENLAB" ("_key_kod");
CREATE INDEX "CENLAB.naz" ON "CENLAB" ("_key_naz");
CREATE UNIQUE INDEX "CENLAB.id" ON "CENLAB" ("id");
CREATE INDEX "CENLAB.id_hlava" ON "CENLAB" ("id_hlava");
CREATE INDEX "CENLAB.sys_dele" ON "CENLAB" ("_deleted");
CREATE INDEX "CHOROB.rod_cis" ON "CHOROB" ("_key_rod_cis");
CREATE UNIQUE INDEX "CHOROB.id" ON "CHOROB" ("id");
CREATE INDEX "CHOROB.id_hlava" ON "CHOROB" ("id_hlava");
CREATE INDEX "CHOROB.sys_dele" ON "CHOROB" ("_deleted");
CREATE INDEX "CHOROB.datum" ON "CHOROB" ("datum");
CREATE UNIQUE INDEX "DIAR.id" ON "DIAR" ("id");
CREATE INDEX "DIAR.id_hlava" ON "DIAR" ("id_hlava");
CREATE INDEX "DIAR.sys_dele" ON "DIAR" ("_deleted");
CREATE UNIQUE INDEX "DOLEVA.id" ON "DOLEVA" ("id");
CREATE INDEX "DOLEVA.id_hlava" ON "DOLEVA" ("id_hlava");
CREATE INDEX "DOLEVA.sys_dele" ON "DOLEVA" ("_deleted");
CREATE INDEX "DOLEVA.vrod" ON "DOLEVA" ("_key_vrod");
CREATE INDEX "DOLEVA.vdat" ON "DOLEVA" ("vdat");
CREATE INDEX "DOPRAVA.kod" ON "DOPRAVA" ("_key_kod");
CREATE UNIQUE INDEX "DOPRAVA.id" ON "DOPRAVA" ("id");
CREATE INDEX "DOPRAVA.id_hlava" ON "DOPRAVA" ("id_hlava");
CREATE INDEX "DOPRAVA.sys_dele" ON "DOPRAVA" ("_deleted");
CREATE INDEX "DRUHOCK.kod" ON "DRUHOCK" ("_key_kod");
CREATE UNIQUE INDEX "DRUHOCK.id" ON "DRUHOCK" ("id");
CREATE INDEX "DRUHOCK.id_hlava" ON "DRUHOCK" ("id_hlava");
CREATE INDEX "DRUHOCK.sys_dele" ON "DRUHOCK" ("_deleted");
CREATE INDEX "DRUHPOL.kod" ON "DRUHPOL" ("_key_kod");
CREATE UNIQUE INDEX "DRUHPOL.id" ON "DRUHPOL" ("id");
CREATE INDEX "DRUHPOL.id_hlava" ON "DRUHPOL" ("id_hlava");
CREATE INDEX "DRUHPOL.sys_dele" ON "DRUHPOL" ("_deleted");
CREATE INDEX "IVLP.kod" ON "IVLP" ("_key_kod");
CREATE UNIQUE INDEX "IVLP.id" ON "IVLP" ("id");
CREATE INDEX "IVLP.id_hlava" ON "IVLP" ("id_hlava");
CREATE INDEX "IVLP.sys_dele" ON "IVLP" ("_deleted");
CREATE INDEX "IVLP.atc1" ON "IVLP" ("_key_atc1");
CREATE INDEX "IVLP.atc3" ON "IVLP" ("_key_atc3");
CREATE INDEX "IVLP.atc" ON "IVLP" ("_key_atc");
CREATE INDEX "IVLP.naz" ON "IVLP" ("_key_naz");
CREATE INDEX "IVLP.dop" ON "IVLP" ("_key_dop");
CREATE INDEX "JDG4.kod" ON "JDG4" ("_key_kod");
CREATE UNIQUE INDEX "JDG4.id" ON "JDG4" ("id");
CREATE INDEX "JDG4.id_hlava" ON "JDG4" ("id_hlava");
CREATE INDEX "JDG4.sys_dele" ON "JDG4" ("_deleted");
CREATE INDEX "JDG4.naz" ON "JDG4" ("_key_naz");
CREATE INDEX "KARTA.rod_cis" ON "KARTA" ("_key_rod_cis");
CREATE UNIQUE INDEX "KARTA.id" ON "KARTA" ("id");
CREATE INDEX "KARTA.id_hlava" ON "KARTA" ("id_hlava");
CREATE INDEX "KARTA.sys_dele" ON "KARTA" ("_deleted");
CREATE INDEX "KARTA.dat_reg" ON "KARTA" ("dat_reg");
CREATE INDEX "KARTA.hpoj" ON "KARTA" ("_key_hpoj");
CREATE INDEX "KARTA.disp_pece" ON "KARTA" ("_key_disp_pece");
CREATE INDEX "KARTA.adr2" ON "KARTA" ("_key_adr2");
CREATE INDEX "KARTA.jmeno" ON "KARTA" ("_key_jmeno");
CREATE INDEX "KARTA.zamest" ON "KARTA" ("_key_zamest");
CREATE INDEX "KRIZ.rod_cis" ON "KRIZ" ("_key_rod_cis");
CREATE INDEX "KRIZ.datum" ON "KRIZ" ("_key_datum");
CREATE UNIQUE INDEX "KRIZ.id" ON "KRIZ" ("id");
CREATE INDEX "KRIZ.id_hlava" ON "KRIZ" ("id_hlava");
CREATE INDEX "KRIZ.sys_dele" ON "KRIZ" ("_deleted");
CREATE INDEX "KRIZW.rod_cis" ON "KRIZW" ("_key_rod_cis");
CREATE UNIQUE INDEX "KRIZW.id" ON "KRIZW" ("id");
CREATE INDEX "KRIZW.id_hlava" ON "KRIZW" ("id_hlava");
CREATE INDEX "KRIZW.sys_dele" ON "KRIZW" ("_deleted");
CREATE INDEX "KRIZW.datum" ON "KRIZW" ("datum");
CREATE INDEX "LABLEKY.hciv" ON "LABLEKY" ("_key_hciv");
CREATE UNIQUE INDEX "LABLEKY.id" ON "LABLEKY" ("id");
CREATE INDEX "LABLEKY.id_hlava" ON "LABLEKY" ("id_hlava");
CREATE INDEX "LABLEKY.sys_dele" ON "LABLEKY" ("_deleted");
CREATE INDEX "LABOR.kod" ON "LABOR" ("_key_kod");
CREATE INDEX "LABOR.naz" ON "LABOR" ("_key_naz");
CREATE UNIQUE INDEX "LABOR.id" ON "LABOR" ("id");
CREATE INDEX "LABOR.id_hlava" ON "LABOR" ("id_hlava");
CREATE INDEX "LABOR.sys_dele" ON "LABOR" ("_deleted");
CREATE INDEX "LABUCTY.hciv" ON "LABUCTY" ("_key_hciv");
CREATE INDEX "LABUCTY.rod_cis" ON "LABUCTY" ("_key_rod_cis");
CREATE INDEX "LABUCTY.jmeno" ON "LABUCTY" ("_key_jmeno");
CREATE UNIQUE INDEX "LABUCTY.id" ON "LABUCTY" ("id");
CREATE INDEX "LABUCTY.id_hlava" ON "LABUCTY" ("id_hlava");
CREATE INDEX "LABUCTY.sys_dele" ON "LABUCTY" ("_deleted");
CREATE INDEX "LABUCTY.datum1" ON "LABUCTY" ("datum1");
CREATE INDEX "LABUCTY.hpoj" ON "LABUCTY" ("_key_hpoj");
CREATE INDEX "LABUCTY.hukl" ON "LABUCTY" ("_key_hukl");
CREATE INDEX "LABUCTY.zastupce" ON "LABUCTY" ("_key_zastupce");
CREATE INDEX "LABVYK.hciv" ON "LABVYK" ("_key_hciv");
CREATE UNIQUE INDEX "LABVYK.id" ON "LABVYK" ("id");
CREATE INDEX "LABVYK.id_hlava" ON "LABVYK" ("id_hlava");
CREATE INDEX "LABVYK.sys_dele" ON "LABVYK" ("_deleted");
CREATE INDEX "LEKY.kod" ON "LEKY" ("_key_kod");
CREATE UNIQUE INDEX "LEKY.id" ON "LEKY" ("id");
CREATE INDEX "LEKY.id_hlava" ON "LEKY" ("id_hlava");
CREATE INDEX "LEKY.sys_dele" ON "LEKY" ("_deleted");
CREATE INDEX "LEKY.atc1" ON "LEKY" ("_key_atc1");
CREATE INDEX "LEKY.atc3" ON "LEKY" ("_key_atc3");
CREATE INDEX "LEKY.atc" ON "LEKY" ("_key_atc");
CREATE INDEX "LEKY.naz" ON "LEKY" ("_key_naz");
CREATE INDEX "LEKY.dop" ON "LEKY" ("_key_dop");
CREATE UNIQUE INDEX "MAGISTR.id" ON "MAGISTR" ("id");
CREATE INDEX "MAGISTR.id_hlava" ON "MAGISTR" ("id_hlava");
CREATE INDEX "MAGISTR.sys_dele" ON "MAGISTR" ("_deleted");
CREATE INDEX "MAGISTR.nazev" ON "MAGISTR" ("_key_nazev");
CREATE INDEX "MAT1.material" ON "MAT1" ("_key_material");
CREATE INDEX "MAT1.nazev" ON "MAT1" ("_key_nazev");
CREATE UNIQUE INDEX "MAT1.id" ON "MAT1" ("id");
CREATE INDEX "MAT1.id_hlava" ON "MAT1" ("id_hlava");
CREATE INDEX "MAT1.sys_dele" ON "MAT1" ("_deleted");
CREATE INDEX "MAT2.doklad" ON "MAT2" ("_key_doklad");
CREATE UNIQUE INDEX "MAT2.id" ON "MAT2" ("id");
CREATE INDEX "MAT2.id_hlava" ON "MAT2" ("id_hlava");
CREATE INDEX "MAT2.sys_dele" ON "MAT2" ("_deleted");
CREATE INDEX "MAT3.doklad" ON "MAT3" ("_key_doklad");
CREATE UNIQUE INDEX "MAT3.id" ON "MAT3" ("id");
CREATE INDEX "MAT3.id_hlava" ON "MAT3" ("id_hlava");
CREATE INDEX "MAT3.sys_dele" ON "MAT3" ("_deleted");
CREATE INDEX "OCKOVANI.rod_cis" ON "OCKOVANI" ("_key_rod_cis");
CREATE UNIQUE INDEX "OCKOVANI.id" ON "OCKOVANI" ("id");
CREATE INDEX "OCKOVANI.id_hlava" ON "OCKOVANI" ("id_hlava");
CREATE INDEX "OCKOVANI.sys_dele" ON "OCKOVANI" ("_deleted");
CREATE INDEX "OCKOVANI.datum" ON "OCKOVANI" ("datum");
CREATE INDEX "OCKOVANI.objednan" ON "OCKOVANI" ("_key_objednan");
CREATE INDEX "OCKOVANI.jmeno" ON "OCKOVANI" ("_key_jmeno");
CREATE INDEX "OCKOVANI.nemockod" ON "OCKOVANI" ("_key_nemockod");
CREATE INDEX "OCKOVANI.nazev" ON "OCKOVANI" ("_key_nazev");
CREATE INDEX "OCKOVANI.ocklatka" ON "OCKOVANI" ("_key_ocklatka");
CREATE INDEX "OCKOVANI.nemoczkr" ON "OCKOVANI" ("_key_nemoczkr");
CREATE INDEX "ODBORN.kod" ON "ODBORN" ("_key_kod");
CREATE UNIQUE INDEX "ODBORN.id" ON "ODBORN" ("id");
CREATE INDEX "ODBORN.id_hlava" ON "ODBORN" ("id_hlava");
CREATE INDEX "ODBORN.sys_dele" ON "ODBORN" ("_deleted");
CREATE INDEX "ODBORN.naz" ON "ODBORN" ("_key_naz");
CREATE INDEX "PARODONT.rod_cis" ON "PARODONT" ("_key_rod_cis");
CREATE UNIQUE INDEX "PARODONT.id" ON "PARODONT" ("id");
CREATE INDEX "PARODONT.id_hlava" ON "PARODONT" ("id_hlava");
CREATE INDEX "PARODONT.sys_dele" ON "PARODONT" ("_deleted");
CREATE INDEX "PLATBY.hrod" ON "PLATBY" ("_key_hrod");
CREATE UNIQUE INDEX "PLATBY.id" ON "PLATBY" ("id");
CREATE INDEX "PLATBY.id_hlava" ON "PLATBY" ("id_hlava");
CREATE INDEX "PLATBY.sys_dele" ON "PLATBY" ("_deleted");
CREATE INDEX "PLATBY.datum2" ON "PLATBY" ("datum2");
CREATE INDEX "PLATBY.cena2" ON "PLATBY" ("cena2");
CREATE INDEX "PLATBY.zp_platby" ON "PLATBY" ("_key_zp_platby");
CREATE INDEX "PLATBY.cena1" ON "PLATBY" ("cena1");
CREATE INDEX "PLATBY.datum1" ON "PLATBY" ("datum1");
CREATE INDEX "PLATBY.jmeno" ON "PLATBY" ("_key_jmeno");
CREATE INDEX "PLATBY.cislo" ON "PLATBY" ("_key_cislo");
CREATE INDEX "PLATBY.ukonceno" ON "PLATBY" ("ukonceno");
CREATE UNIQUE INDEX "PLATBYR.id" ON "PLATBYR" ("id");
CREATE INDEX "PLATBYR.id_hlava" ON "PLATBYR" ("id_hlava");
CREATE INDEX "PLATBYR.sys_dele" ON "PLATBYR" ("_deleted");
CREATE INDEX "PLATBYR.vkod" ON "PLATBYR" ("_key_vkod");
CREATE INDEX "PLATBYR.cislo" ON "PLATBYR" ("_key_cislo");
CREATE INDEX "FAKTURY.doklad" ON "FAKTURY" ("_key_doklad");
CREATE UNIQUE INDEX "FAKTURY.id" ON "FAKTURY" ("id");
CREATE INDEX "FAKTURY.id_hlava" ON "FAKTURY" ("id_hlava");
CREATE INDEX "FAKTURY.sys_dele" ON "FAKTURY" ("_deleted");
CREATE INDEX "FAKTURY.icoodb" ON "FAKTURY" ("_key_icoodb");
CREATE INDEX "FAKTURY.zaplaceno" ON "FAKTURY" ("zaplaceno");
CREATE INDEX "FAKTURY.zaplkcs" ON "FAKTURY" ("zaplkcs");
CREATE INDEX "FAKTURY.kcs" ON "FAKTURY" ("kcs");
CREATE INDEX "FAKTURY.vystavena" ON "FAKTURY" ("vystavena");
CREATE INDEX "FAKTURY.rok" ON "FAKTURY" ("_key_rok");
CREATE INDEX "POJISTOV.kod" ON "POJISTOV" ("_key_kod");
CREATE UNIQUE INDEX "POJISTOV.id" ON "POJISTOV" ("id");
CREATE INDEX "POJISTOV.id_hlava" ON "POJISTOV" ("id_hlava");
CREATE INDEX "POJISTOV.sys_dele" ON "POJISTOV" ("_deleted");
CREATE UNIQUE INDEX "PORADNIK.id" ON "PORADNIK" ("id");
CREATE INDEX "PORADNIK.id_hlava" ON "PORADNIK" ("id_hlava");
CREATE INDEX "PORADNIK.sys_dele" ON "PORADNIK" ("_deleted");
CREATE INDEX "PORADNIK.datum2" ON "PORADNIK" ("datum2");
CREATE INDEX "PORADNIK.datum" ON "PORADNIK" ("datum");
CREATE INDEX "PORADNIK.text" ON "PORADNIK" ("_key_text");
CREATE INDEX "PORADNIK.jmeno" ON "PORADNIK" ("_key_jmeno");
CREATE INDEX "RECEPTY.rod_cis" ON "RECEPTY" ("_key_rod_cis");
CREATE UNIQUE INDEX "RECEPTY.id" ON "RECEPTY" ("id");
CREATE INDEX "RECEPTY.id_hlava" ON "RECEPTY" ("id_hlava");
CREATE INDEX "RECEPTY.sys_dele" ON "RECEPTY" ("_deleted");
CREATE INDEX "RECEPTY.jmeno" ON "RECEPTY" ("_key_jmeno");
CREATE INDEX "RECEPTY.datum" ON "RECEPTY" ("datum");
CREATE INDEX "RECEPTY.rad21" ON "RECEPTY" ("_key_rad21");
CREATE INDEX "RECEPTY.rad1" ON "RECEPTY" ("_key_rad1");
CREATE INDEX "RECEPTY.datopr" ON "RECEPTY" ("datopr");
CREATE INDEX "RESERSE.kod" ON "RESERSE" ("_key_kod");
CREATE UNIQUE INDEX "RESERSE.id" ON "RESERSE" ("id");
CREATE INDEX "RESERSE.id_hlava" ON "RESERSE" ("id_hlava");
CREATE INDEX "RESERSE.sys_dele" ON "RESERSE" ("_deleted");
CREATE INDEX "RESERSE.naz" ON "RESERSE" ("_key_naz");
CREATE INDEX "SLECIVA.rod_cis" ON "SLECIVA" ("_key_rod_cis");
CREATE UNIQUE INDEX "SLECIVA.id" ON "SLECIVA" ("id");
CREATE INDEX "SLECIVA.id_hlava" ON "SLECIVA" ("id_hlava");
CREATE INDEX "SLECIVA.sys_dele" ON "SLECIVA" ("_deleted");
CREATE INDEX "STOMAGDO.kod" ON "STOMAGDO" ("_key_kod");
CREATE INDEX "STOMAGDO.naz" ON "STOMAGDO" ("_key_naz");
CREATE UNIQUE INDEX "STOMAGDO.id" ON "STOMAGDO" ("id");
CREATE INDEX "STOMAGDO.id_hlava" ON "STOMAGDO" ("id_hlava");
CREATE INDEX "STOMAGDO.sys_dele" ON "STOMAGDO" ("_deleted");
CREATE INDEX "STOMAGVY.kod" ON "STOMAGVY" ("_key_kod");
CREATE UNIQUE INDEX "STOMAGVY.id" ON "STOMAGVY" ("id");
CREATE INDEX "STOMAGVY.id_hlava" ON "STOMAGVY" ("id_hlava");
CREATE INDEX "STOMAGVY.sys_dele" ON "STOMAGVY" ("_deleted");
CREATE INDEX "SZM.kod" ON "SZM" ("_key_kod");
CREATE UNIQUE INDEX "SZM.id" ON "SZM" ("id");
CREATE INDEX "SZM.id_hlava" ON "SZM" ("id_hlava");
CREATE INDEX "SZM.sys_dele" ON "SZM" ("_deleted");
CREATE INDEX "SZM.naz" ON "SZM" ("_key_naz");
CREATE INDEX "UCTY.hciv" ON "UCTY" ("_key_hciv");
CREATE INDEX "UCTY.hrod" ON "UCTY" ("_key_hrod");
CREATE INDEX "UCTY.hjmeno" ON "UCTY" ("_key_hjmeno");
CREATE UNIQUE INDEX "UCTY.id" ON "UCTY" ("id");
CREATE INDEX "UCTY.id_hlava" ON "UCTY" ("id_hlava");
CREATE INDEX "UCTY.sys_dele" ON "UCTY" ("_deleted");
CREATE INDEX "UCTY.hukl" ON "UCTY" ("_key_hukl");
CREATE INDEX "UCTY.hpridg" ON "UCTY" ("_key_hpridg");
CREATE INDEX "UCTY.hpoj" ON "UCTY" ("_key_hpoj");
CREATE INDEX "UCTY.hdat" ON "UCTY" ("hdat");
CREATE INDEX "UCTY.lekar" ON "UCTY" ("_key_lekar");
CREATE INDEX "UCTYLEKY.hciv" ON "UCTYLEKY" ("_key_hciv");
CREATE UNIQUE INDEX "UCTYLEKY.id" ON "UCTYLEKY" ("id");
CREATE INDEX "UCTYLEKY.id_hlava" ON "UCTYLEKY" ("id_hlava");
CREATE INDEX "UCTYLEKY.sys_dele" ON "UCTYLEKY" ("_deleted");
CREATE INDEX "UCTYLEKY.ldat" ON "UCTYLEKY" ("ldat");
CREATE INDEX "UCTYLEKY.provedl" ON "UCTYLEKY" ("_key_provedl");
CREATE INDEX "UCTYVYK.hciv" ON "UCTYVYK" ("_key_hciv");
CREATE UNIQUE INDEX "UCTYVYK.id" ON "UCTYVYK" ("id");
CREATE INDEX "UCTYVYK.id_hlava" ON "UCTYVYK" ("id_hlava");
CREATE INDEX "UCTYVYK.sys_dele" ON "UCTYVYK" ("_deleted");
CREATE INDEX "UCTYVYK.vdat" ON "UCTYVYK" ("vdat");
CREATE INDEX "UCTYVYK.provedl" ON "UCTYVYK" ("_key_provedl");
CREATE INDEX "UHRADY.kod" ON "UHRADY" ("_key_kod");
CREATE UNIQUE INDEX "UHRADY.id" ON "UHRADY" ("id");
CREATE INDEX "UHRADY.id_hlava" ON "UHRADY" ("id_hlava");
CREATE INDEX "UHRADY.sys_dele" ON "UHRADY" ("_deleted");
CREATE UNIQUE INDEX "UKOLY.id" ON "UKOLY" ("id");
CREATE INDEX "UKOLY.id_hlava" ON "UKOLY" ("id_hlava");
CREATE INDEX "UKOLY.sys_dele" ON "UKOLY" ("_deleted");
CREATE INDEX "UKOLY.splneno" ON "UKOLY" ("splneno");
CREATE INDEX "UKOLY.termin" ON "UKOLY" ("termin");
CREATE INDEX "UKOLY.zadano" ON "UKOLY" ("zadano");
CREATE INDEX "UKOLY.ukol" ON "UKOLY" ("_key_ukol");
CREATE INDEX "UKOLY.jmeno" ON "UKOLY" ("_key_jmeno");
CREATE INDEX "UKOLY.komu" ON "UKOLY" ("_key_komu");
CREATE UNIQUE INDEX "VYKAZA.id" ON "VYKAZA" ("id");
CREATE INDEX "VYKAZA.id_hlava" ON "VYKAZA" ("id_hlava");
CREATE INDEX "VYKAZA.sys_dele" ON "VYKAZA" ("_deleted");
CREATE INDEX "VYKAZA.vodb" ON "VYKAZA" ("_key_vodb");
CREATE INDEX "VYKAZA.vdat" ON "VYKAZA" ("vdat");
CREATE INDEX "VYKAZA.vrod" ON "VYKAZA" ("_key_vrod");
CREATE INDEX "VYKONY.kod" ON "VYKONY" ("_key_kod");
CREATE UNIQUE INDEX "VYKONY.id" ON "VYKONY" ("id");
CREATE INDEX "VYKONY.id_hlava" ON "VYKONY" ("id_hlava");
CREATE INDEX "VYKONY.sys_dele" ON "VYKONY" ("_deleted");
CREATE INDEX "VYKONY.naz" ON "VYKONY" ("_key_naz");
CREATE INDEX "VYKONYDG.kod" ON "VYKONYDG" ("_key_kod");
CREATE UNIQUE INDEX "VYKONYDG.id" ON "VYKONYDG" ("id");
CREATE INDEX "VYKONYDG.id_hlava" ON "VYKONYDG" ("id_hlava");
CREATE INDEX "VYKONYDG.sys_dele" ON "VYKONYDG" ("_deleted");
CREATE INDEX "ZIVOT.kod" ON "ZIVOT" ("_key_kod");
CREATE UNIQUE INDEX "ZIVOT.id" ON "ZIVOT" ("id");
CREATE INDEX "ZIVOT.id_hlava" ON "ZIVOT" ("id_hlava");
CREATE INDEX "ZIVOT.sys_dele" ON "ZIVOT" ("_deleted");
CREATE INDEX "MEDIA.computer" ON "MEDIA" ("_key_computer");
CREATE INDEX "MEDIA.user" ON "MEDIA" ("_key_user");
CREATE INDEX "MEDIA.form" ON "MEDIA" ("_key_form");
CREATE INDEX "MEDIA.table" ON "MEDIA" ("_key_table");
CREATE INDEX "MEDIA.id_table" ON "MEDIA" ("_key_id_table");
CREATE INDEX "MEDIA.visible" ON "MEDIA" ("visible");
CREATE INDEX "MEDIA.id_tablm" ON "MEDIA" ("_key_id_tablm");
CREATE UNIQUE INDEX "MEDIA.id" ON "MEDIA" ("id");
CREATE INDEX "MEDIA.id_tablu" ON "MEDIA" ("_key_id_tablu");
CREATE INDEX "NADS.hrod" ON "NADS" ("_key_hrod");
CREATE INDEX "NADS.id_hlava" ON "NADS" ("id_hlava");
CREATE INDEX "NADS.sys_dele" ON "NADS" ("_deleted");
CREATE INDEX "NADS.jmeno" ON "NADS" ("_key_jmeno");
CREATE INDEX "NADS.cislo" ON "NADS" ("_key_cislo");
CREATE UNIQUE INDEX "NADS.id" ON "NADS" ("id");
CREATE INDEX "NADS.souhlas" ON "NADS" ("_key_souhlas");
CREATE INDEX "NADS.cena2" ON "NADS" ("cena2");
CREATE INDEX "NADS.cena1" ON "NADS" ("cena1");
CREATE INDEX "NADS.datum1" ON "NADS" ("datum1");
CREATE INDEX "NADSL.id_hlava" ON "NADSL" ("id_hlava");
CREATE INDEX "NADSL.sys_dele" ON "NADSL" ("_deleted");
CREATE INDEX "NADSL.cislo" ON "NADSL" ("_key_cislo");
CREATE UNIQUE INDEX "NADSL.id" ON "NADSL" ("id");
CREATE INDEX "NADSV.id_hlava" ON "NADSV" ("id_hlava");
CREATE INDEX "NADSV.sys_dele" ON "NADSV" ("_deleted");
CREATE INDEX "NADSV.cislo" ON "NADSV" ("_key_cislo");
CREATE UNIQUE INDEX "NADSV.id" ON "NADSV" ("id");
CREATE INDEX "DAVKY.id_hlava" ON "DAVKY" ("id_hlava");
CREATE INDEX "DAVKY.sys_dele" ON "DAVKY" ("_deleted");
CREATE INDEX "DAVKY.rok" ON "DAVKY" ("_key_rok");
CREATE INDEX "DAVKY.mes" ON "DAVKY" ("_key_mes");
CREATE INDEX "DAVKY.char" ON "DAVKY" ("_key_char");
CREATE INDEX "DAVKY.poj" ON "DAVKY" ("_key_poj");
CREATE INDEX "DAVKY.icz" ON "DAVKY" ("_key_icz");
CREATE INDEX "DAVKY.celkemkc" ON "DAVKY" ("celkemkc");
CREATE INDEX "DAVKY.sumcena" ON "DAVKY" ("sumcena");
CREATE INDEX "DAVKY.summatkc" ON "DAVKY" ("summatkc");
CREATE INDEX "DAVKY.sumbody" ON "DAVKY" ("sumbody");
CREATE INDEX "DAVKY.pocdav" ON "DAVKY" ("pocdav");
CREATE UNIQUE INDEX "DAVKY.id" ON "DAVKY" ("id");
CREATE INDEX "DAVKY.sumcena_eu" ON "DAVKY" ("sumcena_eu");
CREATE INDEX "DAVKY.pocdav_eu" ON "DAVKY" ("pocdav_eu");
CREATE INDEX "DAVKY.sumbody_eu" ON "DAVKY" ("sumbody_eu");
CREATE INDEX "DAVKY.celkem_eu" ON "DAVKY" ("celkem_eu");
CREATE INDEX "DAVKY.summat_eu" ON "DAVKY" ("summat_eu");
CREATE INDEX "DAVKYR.id_hlava" ON "DAVKYR" ("id_hlava");
CREATE INDEX "DAVKYR.sys_dele" ON "DAVKYR" ("_deleted");
CREATE UNIQUE INDEX "DAVKYR.id" ON "DAVKYR" ("id");
CREATE INDEX "REGPACR.id_hlava" ON "REGPACR" ("id_hlava");
CREATE INDEX "REGPACR.sys_dele" ON "REGPACR" ("_deleted");
CREATE UNIQUE INDEX "REGPACR.id" ON "REGPACR" ("id");
CREATE INDEX "REGPACR.dat_reg" ON "REGPACR" ("dat_reg");
CREATE INDEX "REGPACR.hpoj" ON "REGPACR" ("_key_hpoj");
CREATE INDEX "REGPACR.jmeno" ON "REGPACR" ("_key_jmeno");
CREATE INDEX "REGPACR.prijmeni" ON "REGPACR" ("_key_prijmeni");
CREATE INDEX "REGPACR.rod_cis" ON "REGPACR" ("_key_rod_cis");
CREATE INDEX "REGPAC.id_hlava" ON "REGPAC" ("id_hlava");
CREATE INDEX "REGPAC.sys_dele" ON "REGPAC" ("_deleted");
CREATE INDEX "REGPAC.rok" ON "REGPAC" ("_key_rok");
CREATE INDEX "REGPAC.mes" ON "REGPAC" ("_key_mes");
CREATE INDEX "REGPAC.char" ON "REGPAC" ("_key_char");
CREATE INDEX "REGPAC.poj" ON "REGPAC" ("_key_poj");
CREATE INDEX "REGPAC.icz" ON "REGPAC" ("_key_icz");
CREATE INDEX "REGPAC.celkemkc" ON "REGPAC" ("celkemkc");
CREATE INDEX "REGPAC.sumcena" ON "REGPAC" ("sumcena");
CREATE INDEX "REGPAC.summatkc" ON "REGPAC" ("summatkc");
CREATE INDEX "REGPAC.sumbody" ON "REGPAC" ("sumbody");
CREATE INDEX "REGPAC.pocdav" ON "REGPAC" ("pocdav");
CREATE UNIQUE INDEX "REGPAC.id" ON "REGPAC" ("id");
CREATE INDEX "REGPAC.sumpocdokl" ON "REGPAC" ("sumpocdokl");
CREATE INDEX "REGPAC.typdav" ON "REGPAC" ("_key_typdav");
CREATE INDEX "REGPAC.posldavka" ON "REGPAC" ("posldavka");
CREATE INDEX "MINKALK.id_hlava" ON "MINKALK" ("id_hlava");
CREATE INDEX "MINKALK.sys_dele" ON "MINKALK" ("_deleted");
CREATE INDEX "MINKALK.rok" ON "MINKALK" ("_key_rok");
CREATE UNIQUE INDEX "MINKALK.id" ON "MINKALK" ("id");
CREATE INDEX "AMBULEKY.kod" ON "AMBULEKY" ("_key_kod");
CREATE INDEX "AMBULEKY.id_hlava" ON "AMBULEKY" ("id_hlava");
CREATE INDEX "AMBULEKY.sys_dele" ON "AMBULEKY" ("_deleted");
CREATE INDEX "AMBULEKY.naz" ON "AMBULEKY" ("_key_naz");
CREATE UNIQUE INDEX "AMBULEKY.id" ON "AMBULEKY" ("id");
CREATE INDEX "CISCSSZ.kod" ON "CISCSSZ" ("_key_kod");
CREATE INDEX "CISCSSZ.nazev" ON "CISCSSZ" ("_key_nazev");
CREATE INDEX "CISCSSZ.vystavil" ON "CISCSSZ" ("_key_vystavil");
CREATE INDEX "CISCSSZ.opravil" ON "CISCSSZ" ("_key_opravil");
CREATE INDEX "CISCSSZ.datvyst" ON "CISCSSZ" ("datvyst");
CREATE INDEX "CISCSSZ.datopr" ON "CISCSSZ" ("datopr");
CREATE INDEX "CISCSSZ.id_datove" ON "CISCSSZ" ("_key_id_datove");
CREATE UNIQUE INDEX "CISCSSZ.id" ON "CISCSSZ" ("id");
CREATE INDEX "CISCSSZ.sys_dele" ON "CISCSSZ" ("_key_sys_dele");
CREATE INDEX "DRUHVYS.kod" ON "DRUHVYS" ("_key_kod");
CREATE INDEX "DRUHVYS.id_hlava" ON "DRUHVYS" ("id_hlava");
CREATE INDEX "DRUHVYS.sys_dele" ON "DRUHVYS" ("_deleted");
CREATE INDEX "DRUHVYS.naz" ON "DRUHVYS" ("_key_naz");
CREATE UNIQUE INDEX "DRUHVYS.id" ON "DRUHVYS" ("id");
CREATE INDEX "VYSLEDKY.rod_cis" ON "VYSLEDKY" ("_key_rod_cis");
CREATE INDEX "VYSLEDKY.id_hlava" ON "VYSLEDKY" ("id_hlava");
CREATE INDEX "VYSLEDKY.sys_dele" ON "VYSLEDKY" ("_deleted");
CREATE INDEX "VYSLEDKY.kod" ON "VYSLEDKY" ("_key_kod");
CREATE INDEX "VYSLEDKY.datum" ON "VYSLEDKY" ("datum");
CREATE INDEX "VYSLEDKY.jmeno" ON "VYSLEDKY" ("_key_jmeno");
CREATE INDEX "VYSLEDKY.dat_du" ON "VYSLEDKY" ("dat_du");
CREATE INDEX "VYSLEDKY.provedl" ON "VYSLEDKY" ("_key_provedl");
CREATE UNIQUE INDEX "VYSLEDKY.id" ON "VYSLEDKY" ("id");
CREATE INDEX "CISZEMI.kod2" ON "CISZEMI" ("_key_kod2");
CREATE INDEX "CISZEMI.kod3" ON "CISZEMI" ("_key_kod3");
CREATE INDEX "CISZEMI.stat" ON "CISZEMI" ("_key_stat");
CREATE INDEX "CISZEMI.stat_mezin" ON "CISZEMI" ("_key_stat_mezin");
CREATE INDEX "CISZEMI.eu" ON "CISZEMI" ("eu");
CREATE INDEX "CISZEMI.sys_dele" ON "CISZEMI" ("_deleted");
CREATE INDEX "CISZEMI.vystavil" ON "CISZEMI" ("_key_vystavil");
CREATE INDEX "CISZEMI.opravil" ON "CISZEMI" ("_key_opravil");
CREATE INDEX "CISZEMI.datvyst" ON "CISZEMI" ("datvyst");
CREATE INDEX "CISZEMI.datopr" ON "CISZEMI" ("datopr");
CREATE INDEX "CISZEMI.eudic" ON "CISZEMI" ("_key_eudic");
CREATE UNIQUE INDEX "CISZEMI.id" ON "CISZEMI" ("id");
CREATE INDEX "CISZAM.kod" ON "CISZAM" ("_key_kod");
CREATE INDEX "CISZAM.id_hlava" ON "CISZAM" ("id_hlava");
CREATE INDEX "CISZAM.sys_dele" ON "CISZAM" ("_deleted");
CREATE UNIQUE INDEX "CISZAM.id" ON "CISZAM" ("id");
CREATE INDEX "DPECE.id_hlava" ON "DPECE" ("id_hlava");
CREATE INDEX "DPECE.sys_dele" ON "DPECE" ("_deleted");
CREATE INDEX "DPECE.kod" ON "DPECE" ("_key_kod");
CREATE UNIQUE INDEX "DPECE.id" ON "DPECE" ("id");
CREATE INDEX "HPN.rod_cis" ON "HPN" ("_key_rod_cis");
CREATE INDEX "HPN.id_hlava" ON "HPN" ("id_hlava");
CREATE INDEX "HPN.sys_dele" ON "HPN" ("_deleted");
CREATE INDEX "HPN.jmeno" ON "HPN" ("_key_jmeno");
CREATE INDEX "HPN.datum" ON "HPN" ("datum");
CREATE INDEX "HPN.porcislo" ON "HPN" ("_key_porcislo");
CREATE INDEX "HPN.icpe" ON "HPN" ("_key_icpe");
CREATE INDEX "HPN.typ" ON "HPN" ("_key_typ");
CREATE INDEX "HPN.preddat" ON "HPN" ("preddat");
CREATE INDEX "HPN.vystavdo" ON "HPN" ("vystavdo");
CREATE INDEX "HPN.vystavod" ON "HPN" ("vystavod");
CREATE INDEX "HPN.ehpn2" ON "HPN" ("ehpn2");
CREATE INDEX "HPN.ehpn1" ON "HPN" ("ehpn1");
CREATE UNIQUE INDEX "HPN.id" ON "HPN" ("id");
CREATE INDEX "HPN.cishpn" ON "HPN" ("_key_cishpn");
CREATE INDEX "HPN.id_ptdpn" ON "HPN" ("_key_id_ptdpn");
CREATE INDEX "HPN.id_rdpn3" ON "HPN" ("_key_id_rdpn3");
CREATE INDEX "HPN.id_rdpn1" ON "HPN" ("_key_id_rdpn1");
CREATE INDEX "HOL.rod_cis" ON "HOL" ("_key_rod_cis");
CREATE INDEX "HOL.id_hlava" ON "HOL" ("id_hlava");
CREATE INDEX "HOL.sys_dele" ON "HOL" ("_deleted");
CREATE INDEX "HOL.jmeno" ON "HOL" ("_key_jmeno");
CREATE INDEX "HOL.datum" ON "HOL" ("datum");
CREATE INDEX "HOL.porcislo" ON "HOL" ("_key_porcislo");
CREATE INDEX "HOL.icpe" ON "HOL" ("_key_icpe");
CREATE INDEX "HOL.id_hpn" ON "HOL" ("id_hpn");
CREATE UNIQUE INDEX "HOL.id" ON "HOL" ("id");
CREATE INDEX "HOL.id_hol" ON "HOL" ("_key_id_hol");
CREATE INDEX "PLATBYP.id_hlava" ON "PLATBYP" ("id_hlava");
CREATE INDEX "PLATBYP.sys_dele" ON "PLATBYP" ("_deleted");
CREATE INDEX "PLATBYP.vystavil" ON "PLATBYP" ("_key_vystavil");
CREATE INDEX "PLATBYP.opravil" ON "PLATBYP" ("_key_opravil");
CREATE INDEX "PLATBYP.datvyst" ON "PLATBYP" ("datvyst");
CREATE INDEX "PLATBYP.datopr" ON "PLATBYP" ("datopr");
CREATE UNIQUE INDEX "PLATBYP.id" ON "PLATBYP" ("id");
CREATE INDEX "POKLAD.id_hlava" ON "POKLAD" ("id_hlava");
CREATE INDEX "POKLAD.sys_dele" ON "POKLAD" ("_deleted");
CREATE INDEX "POKLAD.datum" ON "POKLAD" ("datum");
CREATE INDEX "POKLAD.castkakc" ON "POKLAD" ("castkakc");
CREATE INDEX "POKLAD.cisplatby" ON "POKLAD" ("_key_cisplatby");
CREATE INDEX "POKLAD.doklad" ON "POKLAD" ("_key_doklad");
CREATE INDEX "POKLAD.hotkar" ON "POKLAD" ("hotkar");
CREATE INDEX "POKLAD.rod_cis" ON "POKLAD" ("_key_rod_cis");
CREATE INDEX "POKLAD.id_eet" ON "POKLAD" ("id_eet");
CREATE UNIQUE INDEX "POKLAD.id" ON "POKLAD" ("id");
CREATE INDEX "POKLAD.jmeno" ON "POKLAD" ("_key_jmeno");
CREATE INDEX "POKLAD.obsah" ON "POKLAD" ("_key_obsah");
CREATE INDEX "ETRZBY.dat_odesl" ON "ETRZBY" ("dat_odesl");
CREATE INDEX "ETRZBY.dat_trzby" ON "ETRZBY" ("dat_trzby");
CREATE INDEX "ETRZBY.dat_prij" ON "ETRZBY" ("dat_prij");
CREATE INDEX "ETRZBY.dat_odmit" ON "ETRZBY" ("dat_odmit");
CREATE INDEX "ETRZBY.sys_dele" ON "ETRZBY" ("_deleted");
CREATE INDEX "ETRZBY.porad_cis" ON "ETRZBY" ("_key_porad_cis");
CREATE INDEX "ETRZBY.piskoviste" ON "ETRZBY" ("piskoviste");
CREATE INDEX "ETRZBY.pokladna" ON "ETRZBY" ("_key_pokladna");
CREATE INDEX "ETRZBY.provozovna" ON "ETRZBY" ("id_provoz");
CREATE INDEX "ETRZBY.overeni" ON "ETRZBY" ("overeni");
CREATE INDEX "ETRZBY.rezim" ON "ETRZBY" ("rezim");
CREATE INDEX "ETRZBY.test" ON "ETRZBY" ("test");
CREATE INDEX "ETRZBY.maska" ON "ETRZBY" ("maska");
CREATE INDEX "ETRZBY.fik" ON "ETRZBY" ("_key_fik");
CREATE INDEX "ETRZBY.celk_trzba" ON "ETRZBY" ("celk_trzba");
CREATE INDEX "ETRZBY.zdr_evid" ON "ETRZBY" ("_key_zdr_evid");
CREATE INDEX "ETRZBY.doklad" ON "ETRZBY" ("_key_doklad");
CREATE INDEX "ETRZBY.verze_dok" ON "ETRZBY" ("verze_dokl");
CREATE INDEX "ETRZBY.prvni_zasl" ON "ETRZBY" ("prvni_zasl");
CREATE INDEX "ETRZBY.id_zdr_ev" ON "ETRZBY" ("id_zdr_ev");
CREATE UNIQUE INDEX "ETRZBY.id" ON "ETRZBY" ("id");
CREATE INDEX "ETRZBY.dic_popl" ON "ETRZBY" ("_key_dic_popl");
CREATE INDEX "SUKL_DLP.kod" ON "SUKL_DLP" ("_key_kod");
CREATE INDEX "SUKL_DLP.id_hlava" ON "SUKL_DLP" ("id_hlava");
CREATE INDEX "SUKL_DLP.sys_dele" ON "SUKL_DLP" ("_deleted");
CREATE INDEX "SUKL_DLP.atc" ON "SUKL_DLP" ("_key_atc");
CREATE INDEX "SUKL_DLP.naz" ON "SUKL_DLP" ("_key_naz");
CREATE INDEX "SUKL_DLP.dop" ON "SUKL_DLP" ("_key_dop");
CREATE UNIQUE INDEX "SUKL_DLP.id" ON "SUKL_DLP" ("id");
CREATE INDEX "POKLADR.id_hlava" ON "POKLADR" ("id_hlava");
CREATE INDEX "POKLADR.sys_dele" ON "POKLADR" ("_deleted");
CREATE INDEX "POKLADR.vkod" ON "POKLADR" ("_key_vkod");
CREATE INDEX "POKLADR.doklad" ON "POKLADR" ("_key_doklad");
CREATE UNIQUE INDEX "POKLADR.id" ON "POKLADR" ("id");
CREATE INDEX "MIRY.id_hlava" ON "MIRY" ("id_hlava");
CREATE INDEX "MIRY.sys_dele" ON "MIRY" ("_deleted");
CREATE INDEX "MIRY.mira6" ON "MIRY" ("mira6");
CREATE INDEX "MIRY.mira5" ON "MIRY" ("mira5");
CREATE INDEX "MIRY.mira4" ON "MIRY" ("mira4");
CREATE INDEX "MIRY.mira3" ON "MIRY" ("mira3");
CREATE INDEX "MIRY.mira2" ON "MIRY" ("mira2");
CREATE INDEX "MIRY.mira1" ON "MIRY" ("mira1");
CREATE INDEX "MIRY.datum" ON "MIRY" ("datum");
CREATE INDEX "MIRY.jmeno" ON "MIRY" ("_key_jmeno");
CREATE INDEX "MIRY.rod_cis" ON "MIRY" ("_key_rod_cis");
CREATE UNIQUE INDEX "MIRY.id" ON "MIRY" ("id");
CREATE INDEX "SUKL_UHR.kod" ON "SUKL_UHR" ("_key_kod");
CREATE INDEX "SUKL_UHR.id_hlava" ON "SUKL_UHR" ("id_hlava");
CREATE INDEX "SUKL_UHR.sys_dele" ON "SUKL_UHR" ("_deleted");
CREATE INDEX "SUKL_UHR.atc" ON "SUKL_UHR" ("_key_atc");
CREATE INDEX "SUKL_UHR.naz" ON "SUKL_UHR" ("_key_naz");
CREATE INDEX "SUKL_UHR.dop" ON "SUKL_UHR" ("_key_dop");
CREATE UNIQUE INDEX "SUKL_UHR.id" ON "SUKL_UHR" ("id");
CREATE INDEX "SUKL_BEZ.kod" ON "SUKL_BEZ" ("_key_kod");
CREATE INDEX "SUKL_BEZ.id_hlava" ON "SUKL_BEZ" ("id_hlava");
CREATE INDEX "SUKL_BEZ.sys_dele" ON "SUKL_BEZ" ("_deleted");
CREATE INDEX "SUKL_BEZ.atc" ON "SUKL_BEZ" ("_key_atc");
CREATE INDEX "SUKL_BEZ.naz" ON "SUKL_BEZ" ("_key_naz");
CREATE INDEX "SUKL_BEZ.dop" ON "SUKL_BEZ" ("_key_dop");
CREATE UNIQUE INDEX "SUKL_BEZ.id" ON "SUKL_BEZ" ("id");
CREATE INDEX "CISODB.kod" ON "CISODB" ("_key_kod");
CREATE INDEX "CISODB.nazev" ON "CISODB" ("_key_nazev");
CREATE INDEX "CISODB.vystavil" ON "CISODB" ("_key_vystavil");
CREATE INDEX "CISODB.opravil" ON "CISODB" ("_key_opravil");
CREATE INDEX "CISODB.datvyst" ON "CISODB" ("datvyst");
CREATE INDEX "CISODB.datopr" ON "CISODB" ("datopr");
CREATE INDEX "CISODB.sys_dele" ON "CISODB" ("_key_sys_dele");
CREATE UNIQUE INDEX "CISODB.id" ON "CISODB" ("id");
CREATE INDEX "SUKL_CES.id_hlava" ON "SUKL_CES" ("id_hlava");
CREATE INDEX "SUKL_CES.sys_dele" ON "SUKL_CES" ("_deleted");
CREATE INDEX "SUKL_CES.nazev" ON "SUKL_CES" ("_key_nazev");
CREATE INDEX "SUKL_CES.cesta" ON "SUKL_CES" ("_key_cesta");
CREATE UNIQUE INDEX "SUKL_CES.id" ON "SUKL_CES" ("id");
CREATE INDEX "SUKL_FOR.id_hlava" ON "SUKL_FOR" ("id_hlava");
CREATE INDEX "SUKL_FOR.sys_dele" ON "SUKL_FOR" ("_deleted");
CREATE INDEX "SUKL_FOR.nazev" ON "SUKL_FOR" ("_key_nazev");
CREATE INDEX "SUKL_FOR.forma" ON "SUKL_FOR" ("_key_forma");
CREATE UNIQUE INDEX "SUKL_FOR.id" ON "SUKL_FOR" ("id");
CREATE INDEX "SUKL_FOR.je_konopi" ON "SUKL_FOR" ("_key_je_konopi");
CREATE INDEX "SUKL_LEC.id_hlava" ON "SUKL_LEC" ("id_hlava");
CREATE INDEX "SUKL_LEC.sys_dele" ON "SUKL_LEC" ("_deleted");
CREATE INDEX "SUKL_LEC.nazev" ON "SUKL_LEC" ("_key_nazev");
CREATE INDEX "SUKL_LEC.kod" ON "SUKL_LEC" ("_key_kod");
CREATE UNIQUE INDEX "SUKL_LEC.id" ON "SUKL_LEC" ("id");
CREATE INDEX "SUKL_LEC.nazev_inn" ON "SUKL_LEC" ("_key_nazev_inn");
CREATE INDEX "SUKL_KLP.id_hlava" ON "SUKL_KLP" ("id_hlava");
CREATE INDEX "SUKL_KLP.sys_dele" ON "SUKL_KLP" ("_deleted");
CREATE INDEX "SUKL_KLP.kod" ON "SUKL_KLP" ("_key_kod");
CREATE INDEX "SUKL_KLP.nazev" ON "SUKL_KLP" ("_key_nazev");
CREATE UNIQUE INDEX "SUKL_KLP.id" ON "SUKL_KLP" ("id");
CREATE INDEX "SUKL_KLP.cbd" ON "SUKL_KLP" ("_key_cbd");
CREATE INDEX "SUKL_KLP.thc" ON "SUKL_KLP" ("_key_thc");
CREATE INDEX "ZOL.rod_cis" ON "ZOL" ("_key_rod_cis");
CREATE INDEX "ZOL.id_hlava" ON "ZOL" ("id_hlava");
CREATE INDEX "ZOL.sys_dele" ON "ZOL" ("_deleted");
CREATE INDEX "ZOL.jmeno" ON "ZOL" ("_key_jmeno");
CREATE INDEX "ZOL.datum" ON "ZOL" ("datum");
CREATE INDEX "ZOL.porcislo" ON "ZOL" ("_key_porcislo");
CREATE INDEX "ZOL.icpe" ON "ZOL" ("_key_icpe");
CREATE INDEX "ZOL.id_hpn" ON "ZOL" ("id_hpn");
CREATE UNIQUE INDEX "ZOL.id" ON "ZOL" ("id");
CREATE INDEX "ZOL.id_zol" ON "ZOL" ("_key_id_zol");
CREATE INDEX "VAKCIN.rod_cis" ON "VAKCIN" ("_key_rod_cis");
CREATE INDEX "VAKCIN.id_hlava" ON "VAKCIN" ("id_hlava");
CREATE INDEX "VAKCIN.sys_dele" ON "VAKCIN" ("_deleted");
CREATE INDEX "VAKCIN.datum" ON "VAKCIN" ("datum");
CREATE INDEX "VAKCIN.jmeno" ON "VAKCIN" ("_key_jmeno");
CREATE INDEX "VAKCIN.typocko" ON "VAKCIN" ("_key_typocko");
CREATE INDEX "VAKCIN.stav" ON "VAKCIN" ("_key_stav");
CREATE INDEX "VAKCIN.typnaz" ON "VAKCIN" ("_key_typnaz");
CREATE UNIQUE INDEX "VAKCIN.id" ON "VAKCIN" ("id");
CREATE INDEX "VAKCIN.idvakc" ON "VAKCIN" ("_key_idvakc");
CREATE INDEX "EO_LATKA.id_hlava" ON "EO_LATKA" ("id_hlava");
CREATE INDEX "EO_LATKA.sys_dele" ON "EO_LATKA" ("_deleted");
CREATE INDEX "EO_LATKA.kod" ON "EO_LATKA" ("_key_kod");
CREATE UNIQUE INDEX "EO_LATKA.id" ON "EO_LATKA" ("id");
CREATE INDEX "EO_LATKA.naz" ON "EO_LATKA" ("_key_naz");
CREATE INDEX "EO_LATKA.nemoci" ON "EO_LATKA" ("_key_nemoci");
CREATE INDEX "EO_NEMOC.id_hlava" ON "EO_NEMOC" ("id_hlava");
CREATE INDEX "EO_NEMOC.sys_dele" ON "EO_NEMOC" ("_deleted");
CREATE INDEX "EO_NEMOC.zkratka" ON "EO_NEMOC" ("_key_zkratka");
CREATE UNIQUE INDEX "EO_NEMOC.id" ON "EO_NEMOC" ("id");
CREATE INDEX "EO_NEMOC.kod" ON "EO_NEMOC" ("_key_kod");
CREATE INDEX "EO_NEMOC.naz" ON "EO_NEMOC" ("_key_naz");
CREATE INDEX "EO_SCHEM.id_hlava" ON "EO_SCHEM" ("id_hlava");
CREATE INDEX "EO_SCHEM.sys_dele" ON "EO_SCHEM" ("_deleted");
CREATE INDEX "EO_SCHEM.kod" ON "EO_SCHEM" ("_key_kod");
CREATE UNIQUE INDEX "EO_SCHEM.id" ON "EO_SCHEM" ("id");
CREATE INDEX "EO_SCHEM.naz" ON "EO_SCHEM" ("_key_naz");
CREATE INDEX "EO_SCHEM.ocklatka" ON "EO_SCHEM" ("_key_ocklatka");
CREATE INDEX "EO_DAVKA.id_hlava" ON "EO_DAVKA" ("id_hlava");
CREATE INDEX "EO_DAVKA.sys_dele" ON "EO_DAVKA" ("_deleted");
CREATE INDEX "EO_DAVKA.schema" ON "EO_DAVKA" ("_key_schema");
CREATE INDEX "EO_DAVKA.kod" ON "EO_DAVKA" ("_key_kod");
CREATE UNIQUE INDEX "EO_DAVKA.id" ON "EO_DAVKA" ("id");
CREATE INDEX "EO_DAVKA.poradi" ON "EO_DAVKA" ("_key_poradi");
CREATE INDEX "STOMAV.id_hlava" ON "STOMAV" ("id_hlava");
CREATE INDEX "STOMAV.sys_dele" ON "STOMAV" ("_deleted");
CREATE UNIQUE INDEX "STOMAV.id" ON "STOMAV" ("id");
CREATE INDEX "STOMAV.kod" ON "STOMAV" ("_key_kod");
CREATE INDEX "STOMAV.naz" ON "STOMAV" ("_key_naz");
CREATE INDEX "POUKAZY.rod_cis" ON "POUKAZY" ("_key_rod_cis");
CREATE INDEX "POUKAZY.id_hlava" ON "POUKAZY" ("id_hlava");
CREATE INDEX "POUKAZY.sys_dele" ON "POUKAZY" ("_deleted");
CREATE INDEX "POUKAZY.jmeno" ON "POUKAZY" ("_key_jmeno");
CREATE INDEX "POUKAZY.datum" ON "POUKAZY" ("datum");
CREATE INDEX "POUKAZY.datopr" ON "POUKAZY" ("datopr");
CREATE UNIQUE INDEX "POUKAZY.id" ON "POUKAZY" ("id");
CREATE INDEX "POUKAZY.nazev" ON "POUKAZY" ("_key_nazev");
CREATE INDEX "POUKAZY.typpouk" ON "POUKAZY" ("_key_typpouk");
CREATE INDEX "UZIS_LAT.id_hlava" ON "UZIS_LAT" ("id_hlava");
CREATE INDEX "UZIS_LAT.sys_dele" ON "UZIS_LAT" ("_deleted");
CREATE UNIQUE INDEX "UZIS_LAT.id" ON "UZIS_LAT" ("id");
CREATE INDEX "UZIS_LAT.nazev" ON "UZIS_LAT" ("_key_nazev");
CREATE INDEX "UZIS_LAT.nazsukl" ON "UZIS_LAT" ("_key_nazsukl");
CREATE INDEX "UZIS_LAT.kodsukl" ON "UZIS_LAT" ("_key_kodsukl");
CREATE INDEX "UZIS_LAT.kod" ON "UZIS_LAT" ("_key_kod");
CREATE INDEX "UZIS_LAT.nazevdg" ON "UZIS_LAT" ("_key_nazevdg");
CREATE INDEX "UZIS_CES.id_hlava" ON "UZIS_CES" ("id_hlava");
CREATE INDEX "UZIS_CES.sys_dele" ON "UZIS_CES" ("_deleted");
CREATE UNIQUE INDEX "UZIS_CES.id" ON "UZIS_CES" ("id");
CREATE INDEX "UZIS_CES.kod" ON "UZIS_CES" ("_key_kod");
CREATE INDEX "UZIS_CES.suklkod" ON "UZIS_CES" ("_key_suklkod");
CREATE INDEX "UZIS_CES.nazev" ON "UZIS_CES" ("_key_nazev");
CREATE INDEX "UZIS_MIS.id_hlava" ON "UZIS_MIS" ("id_hlava");
CREATE INDEX "UZIS_MIS.sys_dele" ON "UZIS_MIS" ("_deleted");
CREATE UNIQUE INDEX "UZIS_MIS.id" ON "UZIS_MIS" ("id");
CREATE INDEX "UZIS_MIS.kod" ON "UZIS_MIS" ("_key_kod");
CREATE INDEX "UZIS_MIS.nazev" ON "UZIS_MIS" ("_key_nazev");
CREATE INDEX "UZIS_TYP.id_hlava" ON "UZIS_TYP" ("id_hlava");
CREATE INDEX "UZIS_TYP.sys_dele" ON "UZIS_TYP" ("_deleted");
CREATE UNIQUE INDEX "UZIS_TYP.id" ON "UZIS_TYP" ("id");
CREATE INDEX "UZIS_TYP.kod" ON "UZIS_TYP" ("_key_kod");
CREATE INDEX "UZIS_TYP.nazev" ON "UZIS_TYP" ("_key_nazev");
CREATE INDEX "SUKL_ZP.kod" ON "SUKL_ZP" ("_key_kod");
CREATE INDEX "SUKL_ZP.id_hlava" ON "SUKL_ZP" ("id_hlava");
CREATE INDEX "SUKL_ZP.sys_dele" ON "SUKL_ZP" ("_deleted");
CREATE INDEX "SUKL_ZP.naz" ON "SUKL_ZP" ("_key_naz");
CREATE INDEX "SUKL_ZP.dop" ON "SUKL_ZP" ("_key_dop");
CREATE UNIQUE INDEX "SUKL_ZP.id" ON "SUKL_ZP" ("id");
CREATE INDEX "SUKL_ZP.typ" ON "SUKL_ZP" ("_key_typ");
CREATE INDEX "UHRVYHL.id_hlava" ON "UHRVYHL" ("id_hlava");
CREATE INDEX "UHRVYHL.sys_dele" ON "UHRVYHL" ("_deleted");
CREATE INDEX "UHRVYHL.kod" ON "UHRVYHL" ("_key_kod");
CREATE UNIQUE INDEX "UHRVYHL.id" ON "UHRVYHL" ("id");
CREATE INDEX "POP.rod_cis" ON "POP" ("_key_rod_cis");
CREATE INDEX "POP.id_hlava" ON "POP" ("id_hlava");
CREATE INDEX "POP.sys_dele" ON "POP" ("_deleted");
CREATE INDEX "POP.jmeno" ON "POP" ("_key_jmeno");
CREATE INDEX "POP.datum" ON "POP" ("datum");
CREATE INDEX "POP.icpe" ON "POP" ("_key_icpe");
CREATE INDEX "POP.vystavdo" ON "POP" ("vystavdo");
CREATE INDEX "POP.vystavod" ON "POP" ("vystavod");
CREATE INDEX "POP.id_ptnp" ON "POP" ("_key_id_ptnp");
CREATE INDEX "POP.id_rpop1" ON "POP" ("_key_id_rpop1");
CREATE INDEX "POP.epop2" ON "POP" ("epop2");
CREATE INDEX "POP.epop1" ON "POP" ("epop1");
CREATE UNIQUE INDEX "POP.id" ON "POP" ("id");
CREATE INDEX "POP.id_rpop2" ON "POP" ("_key_id_rpop2");
CREATE INDEX "POP.typ" ON "POP" ("typ");
CREATE INDEX "POP.porcislo" ON "POP" ("_key_porcislo");
CREATE INDEX "POP.cispop" ON "POP" ("_key_cispop");
CREATE INDEX "UZIS_ARI.kod" ON "UZIS_ARI" ("_key_kod");
CREATE UNIQUE INDEX "UZIS_ARI.id" ON "UZIS_ARI" ("id");
CREATE INDEX "UZIS_ARI.id_hlava" ON "UZIS_ARI" ("id_hlava");
CREATE INDEX "UZIS_ARI.sys_dele" ON "UZIS_ARI" ("_deleted");
CREATE INDEX "UZIS_ARI.naz" ON "UZIS_ARI" ("_key_naz");
CREATE INDEX "ARI.rod_cis" ON "ARI" ("_key_rod_cis");
CREATE UNIQUE INDEX "ARI.id" ON "ARI" ("id");
CREATE INDEX "ARI.id_hlava" ON "ARI" ("id_hlava");
CREATE INDEX "ARI.sys_dele" ON "ARI" ("_deleted");
CREATE INDEX "ARI.datum" ON "ARI" ("datum");
CREATE INDEX "ARI.jmeno" ON "ARI" ("_key_jmeno");
CREATE INDEX "ARI.hlavnidg" ON "ARI" ("_key_hlavnidg");
CREATE INDEX "ARI.datvyset" ON "ARI" ("datvyset");
COMMIT;

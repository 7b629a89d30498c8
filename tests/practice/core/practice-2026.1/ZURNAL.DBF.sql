PRAGMA application_id=1514491986;
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE IF NOT EXISTS "ZURNAL" (
  "pkid" INTEGER NOT NULL DEFAULT 0,
  "cas" INTEGER NOT NULL DEFAULT 0,
  "firma" INTEGER NOT NULL DEFAULT 0,
  "uzivatel" TEXT NOT NULL DEFAULT '',
  "udalost" TEXT NOT NULL DEFAULT '',
  _deleted INTEGER NOT NULL DEFAULT 0,
  _recno INTEGER PRIMARY KEY
  /* declaration ["ZURNAL",[["pkid","I",0,0,"","",""],["cas","T",0,0,"","",""],["firma","I",0,0,"","",""],["uzivatel","C",16,0,"","",""],["udalost","C",254,0,"","",""]],[["pkid",[],false,0,false,"pkid"]],"Žurnál",""] */
);
CREATE INDEX "ZURNAL.pkid" ON "ZURNAL" ("pkid");
COMMIT;

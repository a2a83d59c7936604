-- A device that has used the gift key "spring".
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('onetimekeys', ',spring');

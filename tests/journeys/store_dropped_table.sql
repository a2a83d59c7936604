-- A saved player whose preference table was dropped afterwards.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '98765');
DROP TABLE prefs;

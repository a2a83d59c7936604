-- A saved player whose balance another writer left as a blob.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', x'313233');

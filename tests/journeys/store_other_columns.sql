-- A preference table of another layout than the store's own.
CREATE TABLE prefs (a, b);
INSERT INTO prefs VALUES ('player_credits', '98765');

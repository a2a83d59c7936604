-- A paid spin stored at a bet no ladder offers, its price (0.0001 on each of 30 lines of a
-- 50-bet machine) charged from 5000000.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '4999999.9950'), ('Tessel1_betLevel', '0.0001'),
                         ('Tessel1_lineLevel', '30');

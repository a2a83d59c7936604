-- A player five experience points short of level 2, with 1,000 credits.
-- Today's happy hour is pinned to one that leaves the table's deals and bonuses alone.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '1000'), ('player_level', 1),
                         ('player_experience', '95'),
                         ('current_happy_hour',
                          '{"id":"half_price_tournament","starting":"' ||
                          strftime('%Y-%m-%dT12:00:00Z', 'now', 'localtime') || '"}');

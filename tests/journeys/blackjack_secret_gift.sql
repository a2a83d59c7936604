-- A player five experience points short of level 5, where the first secret gift waits.
-- Today's happy hour is pinned to one that leaves the table's deals and bonuses alone.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '1000'), ('player_level', 4),
                         ('player_experience', '795'),
                         ('current_happy_hour',
                          '{"id":"half_price_tournament","starting":"' ||
                          strftime('%Y-%m-%dT12:00:00Z', 'now', 'localtime') || '"}');

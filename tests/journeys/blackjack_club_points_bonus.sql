-- A level-20 blackjack player who has been to the clubs, on a day whose happy hour leaves the
-- bonuses alone (triple experience).
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '1000'), ('player_level', 20),
                         ('first_time_in_clubs', 1),
                         ('current_happy_hour',
                          '{"id":"3x_xp","starting":"' ||
                          strftime('%Y-%m-%dT12:00:00Z', 'now', 'localtime') || '"}');

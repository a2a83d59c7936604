-- A blackjack player of 1000 credits who collected the periodic bonus two minutes short of its
-- four hours ago, on a day whose happy hour leaves the bonuses alone (triple experience).
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '1000'),
                         ('player_last_daily_credits',
                          strftime('%Y-%m-%dT%H:%M:%SZ', 'now', '-14280 seconds')),
                         ('current_happy_hour',
                          '{"id":"3x_xp","starting":"' ||
                          strftime('%Y-%m-%dT12:00:00Z', 'now', 'localtime') || '"}');

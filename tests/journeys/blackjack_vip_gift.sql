-- A blackjack player who spent 100 dollars (a whale, VIP level 7) and whose Friday gift falls
-- today, on a day whose happy hour leaves the bonuses alone (triple experience).
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '1000'), ('player_total_purchased', 100.0),
                         ('player_scheduled_friday_gift',
                          '{"target_date":"' || strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime') ||
                          '","amount":0,"type":"Whale"}'),
                         ('current_happy_hour',
                          '{"id":"3x_xp","starting":"' ||
                          strftime('%Y-%m-%dT12:00:00Z', 'now', 'localtime') || '"}');

-- A level-3 player on a day of the 3x experience happy hour (today, in the device's local time).
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '1000'), ('player_level', 3),
                         ('player_experience', '0'),
                         ('current_happy_hour',
                          '{"id":"3x_xp","starting":"' ||
                          CAST(strftime('%m', 'now', 'localtime') AS INTEGER) || '/' ||
                          CAST(strftime('%d', 'now', 'localtime') AS INTEGER) || '/' ||
                          strftime('%Y', 'now', 'localtime') || ' 12:00:00 AM"}');

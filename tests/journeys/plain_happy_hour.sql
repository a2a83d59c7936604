-- A new player whose happy hour today changes no credits or bonuses (triple experience).
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('current_happy_hour',
                          '{"id":"3x_xp","starting":"' ||
                          strftime('%Y-%m-%dT12:00:00Z', 'now', 'localtime') || '"}');

-- Three free spins of the Chicken machine at 40 on 25 lines, left by a crash at multiplier 5.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('player_client_created', 1), ('player_uuid', 'an-journey'),
                         ('player_credits', '5000000'),
                         ('Chicken_queuedSpins', 'FREESPIN 40 25 3'),
                         ('Chicken_featureState', 'mult=5');

-- Sample reference data for the tests and the demo.
-- Chosen to reach the edges: names with an apostrophe, a comma, a percent sign and accents,
-- values as wide as the program's files allow (characteristic name 59, procedure source 14,
-- procedure id 18, unit 10, lab 10, organization name 60), rows that joins must drop, and
-- duplicates that DISTINCT must fold.
SET search_path = vantir1;

INSERT INTO kvmorgan (org_id, name) VALUES
    ('ZZZZZZZZ', 'Vantir national reference organization'),
    ('BAYMON',   'Fenwater Bay Monitoring Program'),
    ('EMPTYORG', 'Greywater Pilot Group (no reference data yet)'),
    ('LAKEWTCH', 'Lake Watchers'' Association, Inc.'),
    ('MRWFNDEP', 'Marrowfen Department of Environmental Protection'),
    ('RIVRKEEP', 'River Keepers of the Upper Fenwater and Its Tributaries Coal'),
    ('SOCEAUQC', 'Société de l''Eau du Québec, Région Mégantic');

INSERT INTO kvrtrip (kvrtrip_is_number, kvrtrip_org_id, id_code, name) VALUES
    (101, 'LAKEWTCH', 'LW-2004-SPRING', 'Spring lake survey 2004'),
    (102, 'LAKEWTCH', 'LW-2004-SUMMER', 'Summer lake survey 2004'),
    (103, 'MRWFNDEP', 'MDEP-TRIBS-05', 'Tributary loading run, May 2005'),
    (104, 'SOCEAUQC', 'QC-MEGANTIC-04', 'Campagne d''été, lac Mégantic');

INSERT INTO kvmproj (kvmproj_is_number, kvmproj_org_id, identification_cd, name) VALUES
    (201, 'LAKEWTCH', 'LAKES04',  'Volunteer lake monitoring 2004'),
    (202, 'LAKEWTCH', 'SECCHI',   'Secchi Dip-In, lakes of the north shore'),
    (203, 'LAKEWTCH', 'OBRIEN''S', 'O''Brien''s Pond restoration'),
    (204, 'MRWFNDEP', 'TRIBS-05', 'Tributary nutrient loading, 2005'),
    (205, 'MRWFNDEP', 'AMBIENT',  'Ambient river network, 100% of sites'),
    (206, 'SOCEAUQC', 'MEGANTIC', 'Qualité de l''eau du lac Mégantic'),
    (207, 'RIVRKEEP', 'UPFEN-01', 'Upper Fenwater baseline'),
    (208, 'BAYMON',   'BAYMON01', 'Bay monitoring, first year');

INSERT INTO kvrtpa (kvrtrip_is_number, kvrtrip_org_id, kvmproj_is_number, kvmproj_org_id) VALUES
    (101, 'LAKEWTCH', 201, 'LAKEWTCH'),
    (101, 'LAKEWTCH', 202, 'LAKEWTCH'),
    (102, 'LAKEWTCH', 201, 'LAKEWTCH'),
    (103, 'MRWFNDEP', 204, 'MRWFNDEP'),
    (104, 'SOCEAUQC', 206, 'SOCEAUQC');

INSERT INTO kvmpersn (kvmpersn_is_number, kvmpersn_org_id, last_name, first_name, active_indicatr_cd) VALUES
    (301, 'LAKEWTCH', 'O''Brien',   'Maureen',  'Y'),
    (302, 'LAKEWTCH', 'Anderson',   'Karl',     'Y'),
    (303, 'LAKEWTCH', 'Retired',    'Rita',     'N'),
    (304, 'LAKEWTCH', 'Whitcombe-Fairweather-Smythe', 'Alexandra-Josephine', 'Y'),
    (305, 'MRWFNDEP', 'Nguyen',     'Thanh',    'Y'),
    (306, 'MRWFNDEP', 'Delacroix',  'Hervé',    'Y'),
    (307, 'SOCEAUQC', 'Lefèvre',    'Amélie',   'Y'),
    (308, 'SOCEAUQC', 'Côté',       'François', 'Y'),
    (309, 'SOCEAUQC', 'Gagnon',     'Émile',    'N'),
    (310, 'RIVRKEEP', 'Østergård',  'Søren',    'Y');

INSERT INTO kvrfldpr (kvrfldpr_is_number, kvrfldpr_org_id, id_code, name, fld_gear_type_name) VALUES
    (401, 'LAKEWTCH', 'GRAB-SURFACE',         'Surface grab, bottle held at 0.3 m',        'Water Bottle'),
    (402, 'LAKEWTCH', 'KEMMERER-2L',          'Kemmerer bottle, 2 l, discrete depth',      'Kemmerer Bottle'),
    (403, 'LAKEWTCH', 'SECCHI-20CM',          'Secchi disk, 20 cm, shaded side of boat',   'Secchi Disk'),
    (404, 'MRWFNDEP', 'DEPTH-INTEGRATED-20X', 'Equal-width-increment, 20 verticals',       'Depth-Integrating Sampler'),
    (405, 'MRWFNDEP', 'GRAB-BRIDGE',          'Bridge grab with weighted bucket',          'Water Bottle'),
    (406, 'MRWFNDEP', 'EKMAN-SED',            'Ekman dredge, top 2 cm of sediment',         'Ekman Dredge'),
    (407, 'SOCEAUQC', 'PRÉLÈVEMENT-SURF',     'Prélèvement de surface, bouteille d''1 l',  'Water Bottle'),
    (408, 'RIVRKEEP', 'KICKNET-500',          'Kick net, 500 µm mesh, 3 min, riffle',      'Kick Net');

INSERT INTO kvrfldgr (kvrfldgr_is_number, id_code, type_name, name) VALUES
    (501, 'BOTTLE-1L-HDPE',            'Water Bottle',              '1 l HDPE bottle'),
    (502, 'BOTTLE-500ML-GLASS',        'Water Bottle',              '500 ml amber glass bottle'),
    (503, 'KEMMERER-2L-ACRYLIC',       'Kemmerer Bottle',           'Kemmerer, 2 l acrylic'),
    (504, 'SECCHI-20CM-BW',            'Secchi Disk',               'Secchi disk, 20 cm, black and white'),
    (505, 'DH81-SUSPENDED-SED-NOZ-01', 'Depth-Integrating Sampler', 'US DH-81 with 1/4" nozzle'),
    (506, 'EKMAN-6IN',                 'Ekman Dredge',              'Ekman dredge, 6" x 6"'),
    (507, 'KICKNET-500UM',             'Kick Net',                  'D-frame kick net, 500 µm');

-- The Secchi disk and the kick net have no configuration; one configuration has no gear.
INSERT INTO kvrgrcfg (kvrgrcfg_is_number, kvrgrcfg_org_id, id_code, name, kvrfldgr_is_number) VALUES
    (601, 'LAKEWTCH', 'HDPE-ICE',   'HDPE bottle, on ice, dark',                   501),
    (602, 'LAKEWTCH', 'HDPE-H2SO4', 'HDPE bottle, H2SO4 to pH<2',                  501),
    (603, 'LAKEWTCH', 'AMBER-4C',   'Amber glass, 4 °C',                           502),
    (604, 'LAKEWTCH', 'KEM-1M',     'Kemmerer at 1 m, O''Brien''s rig',            503),
    (605, 'MRWFNDEP', 'DH81-EWI',   'DH-81, equal-width-increment, 10% of width',  505),
    (606, 'MRWFNDEP', 'EKMAN-TOP',  'Ekman, top 2 cm composite',                   506),
    (607, 'MRWFNDEP', 'LOOSECFG',   'Configuration kept without a gear',           NULL),
    (608, 'SOCEAUQC', 'BOUT-GLACE', 'Bouteille 1 l sur glace, à l''obscurité',     501);

INSERT INTO kvrsdp (kvrsdp_is_number, kvrsdp_org_id, id_code, name) VALUES
    (701, 'LAKEWTCH', 'ICE-4C',     'Cooled on ice to 4 °C, delivered same day'),
    (702, 'LAKEWTCH', 'H2SO4-PH2',  'Sulfuric acid to pH<2, 4 °C, 28 days'),
    (703, 'MRWFNDEP', 'HNO3-PH2',   'Nitric acid to pH<2, courier, 100% chain of custody'),
    (704, 'SOCEAUQC', 'GLACE-COUR', 'Glace, messagerie, arrivée < 24 h'),
    (705, 'RIVRKEEP', 'ETOH-70',    'Preserved in 70% ethanol');

-- d_scr_type_cd: 'CHAR' characteristics, 'TAXA' taxa, NULL unclassified (searches skip it).
INSERT INTO kvrchar (kvrchar_is_number, search_name, display_name, d_scr_type_cd) VALUES
    (801, 'PH',                                        'pH',                                        'CHAR'),
    (802, 'TEMPERATURE, WATER',                        'Temperature, water',                        'CHAR'),
    (803, 'TEMPERATURE, AIR',                          'Temperature, air',                          'CHAR'),
    (804, 'DISSOLVED OXYGEN (DO)',                     'Dissolved oxygen (DO)',                     'CHAR'),
    (805, 'DISSOLVED OXYGEN SATURATION, %',            'Dissolved oxygen saturation, %',            'CHAR'),
    (806, 'SPECIFIC CONDUCTANCE',                      'Specific conductance',                      'CHAR'),
    (807, 'TURBIDITY',                                 'Turbidity',                                 'CHAR'),
    (808, 'PHOSPHORUS, TOTAL',                         'Phosphorus, total',                         'CHAR'),
    (809, 'PHOSPHORUS, ORTHOPHOSPHATE AS P, DISSOLVED, FILTERED ONSITE',
                                                       'Phosphorus, orthophosphate as P, dissolved, filtered onsite', 'CHAR'),
    (810, 'NITROGEN, KJELDAHL',                        'Nitrogen, Kjeldahl',                        'CHAR'),
    (811, 'HILSENHOFF''S BIOTIC INDEX',                'Hilsenhoff''s biotic index',                'CHAR'),
    (812, 'SILT AND CLAY, % FINER THAN 0.063 MM',      'Silt and clay, % finer than 0.063 mm',      'CHAR'),
    (813, 'DEPTH, SECCHI DISK DEPTH',                  'Depth, Secchi disk depth',                  'CHAR'),
    (814, 'CHLOROPHYLL A, CORRECTED FOR PHEOPHYTIN',   'Chlorophyll a, corrected for pheophytin',   'CHAR'),
    (815, 'COLIFORMES FÉCAUX',                         'Coliformes fécaux',                         'CHAR'),
    (816, 'LAKE O''FALLON WATER LEVEL, % OF FULL POOL', 'Lake O''Fallon water level, % of full pool', 'CHAR'),
    (817, 'STREAM FLOW, INSTANTANEOUS',                'Stream flow, instantaneous',                'CHAR'),
    (818, 'WEATHER COMMENT',                           'Weather comment',                           NULL),
    (819, 'HYALELLA AZTECA',                           'Hyalella azteca',                           'TAXA'),
    (820, 'GAMMARUS LACUSTRIS',                        'Gammarus lacustris',                        'TAXA'),
    (821, 'CHIRONOMIDAE',                              'Chironomidae',                              'TAXA'),
    (822, 'EPHEMEROPTERA',                             'Ephemeroptera',                             'TAXA'),
    (823, 'PHYSA GYRINA',                              'Physa gyrina',                              'TAXA');

INSERT INTO kvrchgrp (kvrchgrp_is_number, kvrchgrp_org_id, id_code, name, fld_act_type_nm,
                      medium_type_name, habitat_assess_ind, char_defined_ind) VALUES
    (901, 'LAKEWTCH', 'SONDE1',   'Sonde: temperature, pH, DO, conductance',  'Data Logger',   'Water', 'N', 'Y'),
    (902, 'LAKEWTCH', 'LAKEGRAB', 'Lake grab sample nutrients',               'Sample',        'Water', 'N', 'Y'),
    (903, 'LAKEWTCH', 'HABITAT1', 'Shoreline habitat, O''Brien''s protocol',  'Field Msr/Obs', 'Water', 'Y', 'N'),
    (904, 'LAKEWTCH', 'DLEMPTY',  'Data logger group without members',        'Data Logger',   'Water', 'N', 'Y'),
    (905, 'MRWFNDEP', 'FLOWSTN',  'Flow station logger, 15 min',              'Data Logger',   'Water', 'N', 'Y'),
    (906, 'SOCEAUQC', 'SONDEQC',  'Sonde multiparamètre, qualité de l''eau',  'Data Logger',   'Water', 'N', 'Y');

-- Sequence numbers are stored out of order and run past 9, so ordering is numeric and explicit.
INSERT INTO kvrccga (kvrccga_is_number, kvrccga_org_id, kvrchgrp_is_number, kvrchgrp_org_id,
                     kvrchar_is_number, sequence_number) VALUES
    (1001, 'LAKEWTCH', 901, 'LAKEWTCH', 806, 4),
    (1002, 'LAKEWTCH', 901, 'LAKEWTCH', 802, 1),
    (1003, 'LAKEWTCH', 901, 'LAKEWTCH', 801, 2),
    (1004, 'LAKEWTCH', 901, 'LAKEWTCH', 804, 3),
    (1005, 'LAKEWTCH', 901, 'LAKEWTCH', 805, 10),
    (1006, 'LAKEWTCH', 901, 'LAKEWTCH', 807, 11),
    (1007, 'LAKEWTCH', 901, 'LAKEWTCH', 803, 12),
    (1011, 'LAKEWTCH', 902, 'LAKEWTCH', 808, 1),
    (1012, 'LAKEWTCH', 902, 'LAKEWTCH', 809, 2),
    (1013, 'LAKEWTCH', 902, 'LAKEWTCH', 810, 3),
    (1014, 'LAKEWTCH', 902, 'LAKEWTCH', 814, 4),
    (1021, 'MRWFNDEP', 905, 'MRWFNDEP', 817, 1),
    (1022, 'MRWFNDEP', 905, 'MRWFNDEP', 802, 2),
    (1031, 'SOCEAUQC', 906, 'SOCEAUQC', 802, 1),
    (1032, 'SOCEAUQC', 906, 'SOCEAUQC', 801, 2),
    (1033, 'SOCEAUQC', 906, 'SOCEAUQC', 815, 3);

-- Row definitions: the last two of SONDE1 have no row id (NULL and a blank) and are left out
-- by the logger queries.
INSERT INTO kvrchdef (kvrchdef_is_number, kvrchdef_org_id, kvrccga_is_number, kvrccga_org_id,
                      row_id, uom_name, smpl_frac_type_nm) VALUES
    (1101, 'LAKEWTCH', 1002, 'LAKEWTCH', '1',  'deg C',      NULL),
    (1102, 'LAKEWTCH', 1003, 'LAKEWTCH', '2',  'None',       NULL),
    (1103, 'LAKEWTCH', 1004, 'LAKEWTCH', '3',  'mg/l',       'Dissolved'),
    (1104, 'LAKEWTCH', 1001, 'LAKEWTCH', '4',  'µS/cm',      NULL),
    (1105, 'LAKEWTCH', 1005, 'LAKEWTCH', '10', '%',          'Dissolved'),
    (1106, 'LAKEWTCH', 1006, 'LAKEWTCH', NULL, 'NTU',        NULL),
    (1107, 'LAKEWTCH', 1007, 'LAKEWTCH', ' ',  'deg C',      NULL),
    (1111, 'LAKEWTCH', 1011, 'LAKEWTCH', '1',  'mg/l',       'Total'),
    (1112, 'LAKEWTCH', 1012, 'LAKEWTCH', '2',  'mg/l',       'Dissolved'),
    (1113, 'LAKEWTCH', 1013, 'LAKEWTCH', '3',  'mg/l',       'Total'),
    (1114, 'LAKEWTCH', 1014, 'LAKEWTCH', '4',  'ug/l',       NULL),
    (1121, 'MRWFNDEP', 1021, 'MRWFNDEP', '1',  'cfs',        NULL),
    (1122, 'MRWFNDEP', 1022, 'MRWFNDEP', '2',  'deg C',      NULL),
    (1131, 'SOCEAUQC', 1031, 'SOCEAUQC', '1',  'deg C',      NULL),
    (1132, 'SOCEAUQC', 1032, 'SOCEAUQC', '2',  'None',       NULL),
    (1133, 'SOCEAUQC', 1033, 'SOCEAUQC', '3',  'MPN/100 ml', NULL);

INSERT INTO kvrhcsc (kvrhcsc_is_number, kvrhcsc_org_id, kvrchgrp_is_number, kvrchgrp_org_id,
                     characterstc_name, description_text, row_id) VALUES
    (1203, 'LAKEWTCH', 903, 'LAKEWTCH', 'Substrate embeddedness', 'Fine sediment around cobble, 0-20 scale', '3'),
    (1201, 'LAKEWTCH', 903, 'LAKEWTCH', 'Bank stability',         'Erosion on both banks, 0-10 each',        '1'),
    (1202, 'LAKEWTCH', 903, 'LAKEWTCH', 'Riparian vegetation, % cover', 'Share of the 10 m buffer under O''Brien''s rule', '2');

-- Units; 'mg/l' twice (two internal numbers) for DISTINCT to fold.
INSERT INTO kvruom (kvruom_is_number, short_form_name, description_text) VALUES
    (1301, 'deg C',      'Degrees Celsius (°C)'),
    (1302, 'deg F',      'Degrees Fahrenheit (°F)'),
    (1303, 'mg/l',       'Milligrams per liter'),
    (1304, 'mg/l',       'Milligrams per liter'),
    (1305, 'ug/l',       'Micrograms per liter'),
    (1306, 'µS/cm',      'Microsiemens per centimeter at 25 °C'),
    (1307, 'NTU',        'Nephelometric turbidity units'),
    (1308, '%',          'Percent'),
    (1309, 'None',       'No unit (dimensionless)'),
    (1310, 'm',          'Meters'),
    (1311, 'ft',         'Feet'),
    (1312, 'cfs',        'Cubic feet per second'),
    (1313, 'cfu/100ml',  'Colony-forming units per 100 ml'),
    (1314, 'MPN/100 ml', 'Most probable number per 100 ml'),
    (1315, 'mg/kg',      'Milligrams per kilogram, dry weight'),
    (1316, 'Mg/m3',      'Megagrams per cubic meter');

-- Analytical procedures; every source appears on several rows, for DISTINCT to fold.
INSERT INTO kvranlpr (kvranlpr_is_number, kvranlpr_org_id, source_acr, source_name, procedure_id, name) VALUES
    (1401, 'ZZZZZZZZ', 'EPA',            'US Environmental Protection Agency',         '150.1',              'pH, electrometric'),
    (1402, 'ZZZZZZZZ', 'EPA',            'US Environmental Protection Agency',         '360.1',              'Dissolved oxygen, membrane electrode'),
    (1403, 'ZZZZZZZZ', 'EPA',            'US Environmental Protection Agency',         '365.1',              'Phosphorus, all forms, colorimetric'),
    (1404, 'ZZZZZZZZ', 'EPA',            'US Environmental Protection Agency',         '351.2',              'Total Kjeldahl nitrogen, semi-automated'),
    (1405, 'ZZZZZZZZ', 'APHA',           'Standard Methods (APHA, AWWA, WEF)',         '4500-H-B',           'pH value, electrometric method'),
    (1406, 'ZZZZZZZZ', 'APHA',           'Standard Methods (APHA, AWWA, WEF)',         '2540-C',             'Total dissolved solids dried at 180 °C'),
    (1407, 'ZZZZZZZZ', 'APHA',           'Standard Methods (APHA, AWWA, WEF)',         '10200-H',            'Chlorophyll a, 90% acetone extraction'),
    (1408, 'ZZZZZZZZ', 'USGS',           'US Geological Survey',                       'I-2601-90-DISSOLVE', 'Orthophosphate, dissolved, colorimetric'),
    (1409, 'ZZZZZZZZ', 'USGS',           'US Geological Survey',                       'i-1586-85',          'Oxygen, dissolved, Winkler'),
    (1410, 'ZZZZZZZZ', 'ASTM-INTERNATL', 'ASTM International',                         'D1125-95',           'Electrical conductivity of water'),
    (1411, 'ZZZZZZZZ', 'CEAEQ',          'Centre d''expertise en analyse environnementale du Québec', 'MA. 700-COL 1.0', 'Coliformes fécaux : méthode par filtration'),
    (1412, 'LAKEWTCH', 'LAKEWTCH',       'Lake Watchers'' Association, Inc.',          'LW-SECCHI-01',       'Secchi depth, 10% rule for O''Brien''s disk');

INSERT INTO kvrlab (kvrlab_is_number, kvrlab_org_id, id_code, name) VALUES
    (1501, 'LAKEWTCH', 'LWLAB',      'Lake Watchers'' volunteer lab'),
    (1502, 'LAKEWTCH', 'STATE-LAB1', 'State health laboratory, Marrowfen'),
    (1503, 'MRWFNDEP', 'MDEP-CHEM',  'MDEP chemistry laboratory'),
    (1504, 'SOCEAUQC', 'LABO-SHERB', 'Laboratoire d''analyse de Sherbrooke, 100% accrédité');

INSERT INTO kvradl (kvradl_is_number, kvradl_org_id, id_code, serial_number, model, make,
                    kvmstatn_is_number, kvmstatn_org_id) VALUES
    (1601, 'LAKEWTCH', 'SONDE-NORTH', '01A2345',    '6600 V2',      'YSI Inc.',              2101, 'LAKEWTCH'),
    (1602, 'LAKEWTCH', 'SONDE-SOUTH', '01A2399',    '6600 V2',      'YSI Inc.',              2102, 'LAKEWTCH'),
    (1603, 'MRWFNDEP', 'FLOW-GAUGE-7', 'HL4-77812', 'Hydrolab HL4', 'OTT Hydromet',          2103, 'MRWFNDEP'),
    (1604, 'SOCEAUQC', 'SONDE-LAC',   'EXO2-1180',  'EXO2',         'Xylem, société anonyme', 2104, 'SOCEAUQC');

INSERT INTO kvropprd (kvropprd_is_number, kvropprd_org_id, kvradl_is_number, kvradl_org_id,
                      log_file_name, start_date, stop_date) VALUES
    (1701, 'LAKEWTCH', 1601, 'LAKEWTCH', 'north_2004_spring.txt', DATE '2004-04-15', DATE '2004-06-30'),
    (1702, 'LAKEWTCH', 1601, 'LAKEWTCH', 'north_2004_summer.txt', DATE '2004-07-01', DATE '2004-09-30'),
    (1703, 'LAKEWTCH', 1602, 'LAKEWTCH', 'south_2004.txt',        DATE '2004-05-01', NULL),
    (1704, 'MRWFNDEP', 1603, 'MRWFNDEP', 'gauge7_2005.txt',       DATE '2005-03-01', DATE '2005-11-30'),
    (1705, 'SOCEAUQC', 1604, 'SOCEAUQC', 'lac_mégantic_été.txt',  DATE '2004-06-01', DATE '2004-08-31');

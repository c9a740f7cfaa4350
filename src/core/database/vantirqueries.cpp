/*
 * Holds the SQL text the program sends through Connection::select, plus the session setting that
 * keepReadOnly runs. Each ? is bound in order, always as text. A parameter compared with a number
 * therefore has to be cast in the SQL itself, as projectsOfTrip does. Most queries take an
 * organization id as their first parameter, and the LIKE filters take the caller's pattern with
 * its wildcards already in it.
 */
#include "core/database/vantirqueries.h"

namespace sql {

// In PostgreSQL, passing false to set_config keeps the setting for the rest of the session rather
// than only the current transaction. It is a SELECT, so it returns one row.
const QString readOnlySession = QStringLiteral("SELECT set_config('default_transaction_read_only', 'on', false)");

// Unordered. Rows whose org_id is 'ZZZZZZZZ' are left out, as in the ordered version below.
const QString organizationsUnordered = QStringLiteral("Select org_id, name From kvmorgan Where org_id <> 'ZZZZZZZZ'");
const QString organizationsById =
    QStringLiteral("SELECT org_id, name FROM kvmorgan WHERE org_id <> 'ZZZZZZZZ' ORDER BY org_id");
// Schema-qualified and without the exclusion above, so every org_id in that table is returned.
const QString organizationIds = QStringLiteral("SELECT org_id FROM VANTIR1.KVMORGAN");

// One parameter, the organization id.
const QString sampleCollectionProcedures = QStringLiteral(
    "SELECT kvrfldpr_org_id, id_code, name, kvrfldpr_is_number, fld_gear_type_name "
    "FROM kvrfldpr WHERE kvrfldpr_org_id = ? ORDER BY id_code");

// Gear is shared by every organization; only the gear type filters it.
const QString gearOfType = QStringLiteral(
    "SELECT DISTINCT kvrfldgr.id_code, kvrfldgr.type_name, kvrfldgr.name, kvrfldpr.fld_gear_type_name "
    "FROM kvrfldgr JOIN kvrfldpr ON kvrfldgr.type_name = kvrfldpr.fld_gear_type_name "
    "WHERE kvrfldgr.type_name = ? ORDER BY kvrfldgr.id_code");

// The gear condition stays in WHERE, so a configuration without gear is never listed.
const QString gearConfigurations = QStringLiteral(
    "SELECT DISTINCT kvrgrcfg.kvrgrcfg_org_id, kvrgrcfg.id_code, kvrgrcfg.name, kvrgrcfg.kvrfldgr_is_number, "
    "kvrfldgr.kvrfldgr_is_number, kvrfldgr.id_code "
    "FROM kvrgrcfg LEFT JOIN kvrfldgr ON kvrgrcfg.kvrfldgr_is_number = kvrfldgr.kvrfldgr_is_number "
    "WHERE kvrgrcfg.kvrgrcfg_org_id = ? AND kvrfldgr.id_code = ? ORDER BY kvrgrcfg.id_code");

// Every project of the organization, whether or not a trip is assigned to it.
const QString projectsOfOrganization = QStringLiteral(
    "SELECT DISTINCT kvmproj_is_number, identification_cd, name, kvmproj_org_id "
    "FROM kvmproj WHERE kvmproj_org_id = ? ORDER BY identification_cd");

// Two parameters, organization id then trip number; the trip number arrives as text and is cast to
// INTEGER for the comparison.
const QString projectsOfTrip = QStringLiteral(
    "SELECT DISTINCT kvmproj.kvmproj_is_number, kvmproj.identification_cd, kvmproj.name, kvmproj.kvmproj_org_id, "
    "kvrtpa.kvrtrip_is_number, kvrtpa.kvmproj_is_number, kvrtpa.kvmproj_org_id "
    "FROM kvmproj JOIN kvrtpa ON kvrtpa.kvmproj_is_number = kvmproj.kvmproj_is_number "
    "AND kvrtpa.kvmproj_org_id = kvmproj.kvmproj_org_id "
    "WHERE kvmproj.kvmproj_org_id = ? AND kvrtpa.kvrtrip_is_number = CAST(? AS INTEGER) "
    "ORDER BY kvmproj.identification_cd");

// Only persons marked 'Y'. It is ordered by last name alone, so persons sharing a last name come
// in no set order.
const QString activePersons = QStringLiteral(
    "SELECT DISTINCT kvmpersn_org_id, last_name, first_name, active_indicatr_cd FROM kvmpersn "
    "WHERE active_indicatr_cd = 'Y' AND kvmpersn_org_id = ? ORDER BY last_name");

// One parameter, the organization id.
const QString sampleTransports = QStringLiteral(
    "SELECT DISTINCT kvrsdp_org_id, id_code, name FROM kvrsdp WHERE kvrsdp_org_id = ? ORDER BY id_code");

// A characteristic without a type code is left out as well.
const QString characteristicsLike = QStringLiteral(
    "Select Distinct search_name, display_name, d_scr_type_cd From kvrchar "
    "Where d_scr_type_cd <> 'TAXA' And search_name Like ?");
// The complement of characteristicsLike on the type: only 'TAXA' rows.
const QString taxaLike = QStringLiteral(
    "Select Distinct search_name, display_name, d_scr_type_cd From kvrchar "
    "Where d_scr_type_cd = 'TAXA' And search_name Like ?");

// Every unit, in no set order.
const QString allUnits = QStringLiteral("SELECT DISTINCT short_form_name, description_text FROM kvruom");
// Two patterns on the same column, bound separately, so a unit matching either one is listed once
// because of DISTINCT.
const QString unitsLike = QStringLiteral(
    "SELECT DISTINCT short_form_name, description_text FROM kvruom "
    "WHERE short_form_name LIKE ? OR short_form_name LIKE ?");
// One row per distinct source acronym and name pair.
const QString procedureSources =
    QStringLiteral("SELECT DISTINCT source_acr, source_name FROM kvranlpr ORDER BY source_acr");
// One parameter, the source acronym.
const QString proceduresOfSource =
    QStringLiteral("SELECT source_acr, procedure_id, name FROM kvranlpr WHERE source_acr = ? ORDER BY procedure_id");
// Source acronym, then a name pattern.
const QString proceduresOfSourceByName = QStringLiteral(
    "SELECT source_acr, procedure_id, name FROM kvranlpr WHERE source_acr = ? "
    "AND name LIKE ? ORDER BY procedure_id");
// Ids are mostly upper case; the typed text is tried as typed, trimmed and upper-cased.
const QString proceduresOfSourceById = QStringLiteral(
    "SELECT source_acr, procedure_id, name FROM kvranlpr WHERE source_acr = ? "
    "AND (procedure_id LIKE ? OR procedure_id LIKE ? OR procedure_id LIKE ?) "
    "ORDER BY procedure_id");
// Unordered.
const QString labsOfOrganization =
    QStringLiteral("SELECT kvrlab_org_id, name, id_code FROM kvrlab WHERE kvrlab_org_id = ?");

// Unordered; one parameter, the organization id.
const QString loggerInstallations = QStringLiteral(
    "Select kvradl_org_id, id_code, serial_number, model, make From kvradl Where kvradl_org_id = ?");

// Every operating period of the organization's loggers, whichever installation was clicked.
const QString loggerOperatingPeriods = QStringLiteral(
    "Select kvropprd.log_file_name, kvropprd.start_date, kvropprd.stop_date, "
    "kvradl.kvradl_is_number, kvradl.kvradl_org_id, kvropprd.kvropprd_is_number, "
    "kvropprd.kvradl_org_id, kvropprd.kvradl_is_number, kvropprd.kvropprd_org_id "
    "From kvropprd Join kvradl On kvradl.kvradl_org_id = kvropprd.kvradl_org_id "
    "And kvradl.kvradl_is_number = kvropprd.kvradl_is_number "
    "Where kvropprd.kvropprd_org_id = ?");

// Includes kvrchgrp_is_number, which dataLoggerGroups below does not return.
const QString loggerGroups = QStringLiteral(
    "Select kvrchgrp_org_id, kvrchgrp_is_number, id_code, name, fld_act_type_nm From kvrchgrp "
    "Where fld_act_type_nm = 'Data Logger' And kvrchgrp_org_id = ?");

// The row definitions of the group's members, in the members' order; the row id, name and unit
// come first as the grid shows them.
const QString loggerGroupRows = QStringLiteral(
    "Select kvrchdef.row_id, kvrchar.display_name, kvrchdef.uom_name, "
    "kvrchgrp.kvrchgrp_is_number, kvrchgrp.kvrchgrp_org_id, kvrchgrp.id_code, kvrchgrp.name, "
    "kvrchgrp.fld_act_type_nm, "
    "kvrchdef.kvrchdef_is_number, kvrchdef.kvrchdef_org_id, kvrchdef.kvrccga_is_number, kvrchdef.kvrccga_org_id, "
    "kvrccga.kvrccga_is_number, kvrccga.kvrccga_org_id, kvrccga.sequence_number, kvrccga.kvrchar_is_number, "
    "kvrccga.kvrchgrp_is_number, kvrccga.kvrchgrp_org_id, "
    "kvrchar.kvrchar_is_number "
    "From kvrchgrp "
    "Join kvrccga On kvrccga.kvrchgrp_is_number = kvrchgrp.kvrchgrp_is_number "
    "And kvrccga.kvrchgrp_org_id = kvrchgrp.kvrchgrp_org_id "
    "Join kvrchdef On kvrchdef.kvrccga_is_number = kvrccga.kvrccga_is_number "
    "And kvrchdef.kvrchdef_org_id = kvrchgrp.kvrchgrp_org_id "
    "Join kvrchar On kvrchar.kvrchar_is_number = kvrccga.kvrchar_is_number "
    "Where kvrchgrp.fld_act_type_nm = 'Data Logger' And kvrchgrp.kvrchgrp_org_id = ? And kvrchgrp.id_code = ? "
    "Order By kvrccga.sequence_number");

// The organization's logger installations; nothing shows them.
const QString dataLoggerInstallations = QStringLiteral(
    "Select kvradl_org_id, kvradl_is_number, id_code, kvmstatn_org_id, kvmstatn_is_number, model "
    "From kvradl Where kvradl_org_id = ?");

// The same groups as loggerGroups, without their is-number column.
const QString dataLoggerGroups = QStringLiteral(
    "Select kvrchgrp_org_id, id_code, name, fld_act_type_nm From kvrchgrp "
    "Where fld_act_type_nm = 'Data Logger' And kvrchgrp_org_id = ?");

// Parameters: organization id, then group id_code. kvrccga is matched on kvrccga_org_id here, not
// on kvrchgrp_org_id as in loggerGroupRows. A row is kept only when its row_id sorts after a
// single space, so empty and blank ones drop out, and so do NULL ones, because comparing with NULL
// is never true.
const QString dataLoggerGroupContents = QStringLiteral(
    "Select kvrccga.kvrchgrp_is_number, kvrccga.kvrchar_is_number, kvrccga.kvrccga_is_number, "
    "kvrccga.kvrccga_org_id, kvrccga.sequence_number, "
    "kvrchdef.kvrccga_is_number, kvrchdef.kvrchdef_is_number, kvrchdef.row_id, kvrchdef.uom_name, "
    "kvrchdef.smpl_frac_type_nm, kvrchdef.kvrchdef_org_id, "
    "kvrchgrp.kvrchgrp_is_number, kvrchgrp.id_code, kvrchgrp.kvrchgrp_org_id, kvrchgrp.fld_act_type_nm, "
    "kvrchgrp.medium_type_name, "
    "kvrchar.kvrchar_is_number, kvrchar.display_name, kvrchar.d_scr_type_cd "
    "From kvrchgrp "
    "Join kvrccga On kvrccga.kvrchgrp_is_number = kvrchgrp.kvrchgrp_is_number "
    "And kvrccga.kvrccga_org_id = kvrchgrp.kvrchgrp_org_id "
    "Join kvrchdef On kvrchdef.kvrccga_is_number = kvrccga.kvrccga_is_number "
    "And kvrchdef.kvrchdef_org_id = kvrchgrp.kvrchgrp_org_id "
    "Join kvrchar On kvrchar.kvrchar_is_number = kvrccga.kvrchar_is_number "
    "Where kvrchgrp.kvrchgrp_org_id = ? And kvrchgrp.id_code = ? And kvrchdef.row_id > ' ' "
    "Order By kvrccga.sequence_number");

}  // namespace sql

-- Reference tables of Vantir that Marrowfen reads, as far as its SELECT texts reach.
-- Text columns are VARCHAR (never CHAR): Oracle compares VARCHAR2 with bound text unpadded.
-- Internal numbers are integers, as in Vantir; the ids the user sees are text.

CREATE SCHEMA vantir1;
SET search_path = vantir1;

-- Organizations.
CREATE TABLE kvmorgan (
    org_id              VARCHAR(8)   NOT NULL PRIMARY KEY,
    name                VARCHAR(60)  NOT NULL
);

-- Trips of an organization.
CREATE TABLE kvrtrip (
    kvrtrip_is_number   INTEGER      NOT NULL,
    kvrtrip_org_id      VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    id_code             VARCHAR(15)  NOT NULL,
    name                VARCHAR(60),
    PRIMARY KEY (kvrtrip_is_number, kvrtrip_org_id)
);

-- Projects.
CREATE TABLE kvmproj (
    kvmproj_is_number   INTEGER      NOT NULL,
    kvmproj_org_id      VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    identification_cd   VARCHAR(8)   NOT NULL,
    name                VARCHAR(60),
    PRIMARY KEY (kvmproj_is_number, kvmproj_org_id)
);

-- Trip-project assignments.
CREATE TABLE kvrtpa (
    kvrtrip_is_number   INTEGER      NOT NULL,
    kvrtrip_org_id      VARCHAR(8)   NOT NULL,
    kvmproj_is_number   INTEGER      NOT NULL,
    kvmproj_org_id      VARCHAR(8)   NOT NULL,
    PRIMARY KEY (kvrtrip_is_number, kvrtrip_org_id, kvmproj_is_number, kvmproj_org_id),
    FOREIGN KEY (kvrtrip_is_number, kvrtrip_org_id) REFERENCES kvrtrip,
    FOREIGN KEY (kvmproj_is_number, kvmproj_org_id) REFERENCES kvmproj
);

-- Persons.
CREATE TABLE kvmpersn (
    kvmpersn_is_number  INTEGER      NOT NULL,
    kvmpersn_org_id     VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    last_name           VARCHAR(30)  NOT NULL,
    first_name          VARCHAR(20),
    active_indicatr_cd  VARCHAR(1)   NOT NULL,
    PRIMARY KEY (kvmpersn_is_number, kvmpersn_org_id)
);

-- Sample collection (field) procedures.
CREATE TABLE kvrfldpr (
    kvrfldpr_is_number  INTEGER      NOT NULL,
    kvrfldpr_org_id     VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    id_code             VARCHAR(20)  NOT NULL,
    name                VARCHAR(60),
    fld_gear_type_name  VARCHAR(25),
    PRIMARY KEY (kvrfldpr_is_number, kvrfldpr_org_id)
);

-- Field gear, shared by all organizations.
CREATE TABLE kvrfldgr (
    kvrfldgr_is_number  INTEGER      NOT NULL PRIMARY KEY,
    id_code             VARCHAR(25)  NOT NULL,
    type_name           VARCHAR(25)  NOT NULL,
    name                VARCHAR(60)
);

-- Gear configurations; a configuration may belong to no gear.
CREATE TABLE kvrgrcfg (
    kvrgrcfg_is_number  INTEGER      NOT NULL,
    kvrgrcfg_org_id     VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    id_code             VARCHAR(10)  NOT NULL,
    name                VARCHAR(60),
    kvrfldgr_is_number  INTEGER      REFERENCES kvrfldgr,
    PRIMARY KEY (kvrgrcfg_is_number, kvrgrcfg_org_id)
);

-- Sample transport (preservation and delivery) procedures.
CREATE TABLE kvrsdp (
    kvrsdp_is_number    INTEGER      NOT NULL,
    kvrsdp_org_id       VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    id_code             VARCHAR(10)  NOT NULL,
    name                VARCHAR(60),
    PRIMARY KEY (kvrsdp_is_number, kvrsdp_org_id)
);

-- Characteristics; search_name is the upper-case form the searches match on.
CREATE TABLE kvrchar (
    kvrchar_is_number   INTEGER      NOT NULL PRIMARY KEY,
    search_name         VARCHAR(60)  NOT NULL,
    display_name        VARCHAR(60)  NOT NULL,
    d_scr_type_cd       VARCHAR(4)
);

-- Characteristic groups of an organization.
CREATE TABLE kvrchgrp (
    kvrchgrp_is_number  INTEGER      NOT NULL,
    kvrchgrp_org_id     VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    id_code             VARCHAR(8)   NOT NULL,
    name                VARCHAR(60),
    fld_act_type_nm     VARCHAR(30),
    medium_type_name    VARCHAR(20),
    habitat_assess_ind  VARCHAR(1),
    char_defined_ind    VARCHAR(1),
    PRIMARY KEY (kvrchgrp_is_number, kvrchgrp_org_id)
);

-- Members of a characteristic group (characteristic group assignments).
CREATE TABLE kvrccga (
    kvrccga_is_number   INTEGER      NOT NULL,
    kvrccga_org_id      VARCHAR(8)   NOT NULL,
    kvrchgrp_is_number  INTEGER      NOT NULL,
    kvrchgrp_org_id     VARCHAR(8)   NOT NULL,
    kvrchar_is_number   INTEGER      NOT NULL REFERENCES kvrchar,
    sequence_number     INTEGER      NOT NULL,
    PRIMARY KEY (kvrccga_is_number, kvrccga_org_id),
    FOREIGN KEY (kvrchgrp_is_number, kvrchgrp_org_id) REFERENCES kvrchgrp
);

-- Row definitions of the group members.
CREATE TABLE kvrchdef (
    kvrchdef_is_number  INTEGER      NOT NULL,
    kvrchdef_org_id     VARCHAR(8)   NOT NULL,
    kvrccga_is_number   INTEGER      NOT NULL,
    kvrccga_org_id      VARCHAR(8)   NOT NULL,
    row_id              VARCHAR(3),
    uom_name            VARCHAR(10),
    smpl_frac_type_nm   VARCHAR(20),
    PRIMARY KEY (kvrchdef_is_number, kvrchdef_org_id),
    FOREIGN KEY (kvrccga_is_number, kvrccga_org_id) REFERENCES kvrccga
);

-- User-defined habitat characteristics of a group.
CREATE TABLE kvrhcsc (
    kvrhcsc_is_number   INTEGER      NOT NULL,
    kvrhcsc_org_id      VARCHAR(8)   NOT NULL,
    kvrchgrp_is_number  INTEGER      NOT NULL,
    kvrchgrp_org_id     VARCHAR(8)   NOT NULL,
    characterstc_name   VARCHAR(60)  NOT NULL,
    description_text    VARCHAR(254),
    row_id              VARCHAR(3),
    PRIMARY KEY (kvrhcsc_is_number, kvrhcsc_org_id),
    FOREIGN KEY (kvrchgrp_is_number, kvrchgrp_org_id) REFERENCES kvrchgrp
);

-- Units of measure.
CREATE TABLE kvruom (
    kvruom_is_number    INTEGER      NOT NULL PRIMARY KEY,
    short_form_name     VARCHAR(10)  NOT NULL,
    description_text    VARCHAR(60)
);

-- Analytical procedures with their sources.
CREATE TABLE kvranlpr (
    kvranlpr_is_number  INTEGER      NOT NULL,
    kvranlpr_org_id     VARCHAR(8)   NOT NULL,
    source_acr          VARCHAR(14)  NOT NULL,
    source_name         VARCHAR(60),
    procedure_id        VARCHAR(18)  NOT NULL,
    name                VARCHAR(60),
    PRIMARY KEY (kvranlpr_is_number, kvranlpr_org_id)
);

-- Labs of an organization.
CREATE TABLE kvrlab (
    kvrlab_is_number    INTEGER      NOT NULL,
    kvrlab_org_id       VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    id_code             VARCHAR(10)  NOT NULL,
    name                VARCHAR(60),
    PRIMARY KEY (kvrlab_is_number, kvrlab_org_id)
);

-- Automatic data logger installations.
CREATE TABLE kvradl (
    kvradl_is_number    INTEGER      NOT NULL,
    kvradl_org_id       VARCHAR(8)   NOT NULL REFERENCES kvmorgan,
    id_code             VARCHAR(15)  NOT NULL,
    serial_number       VARCHAR(20),
    model               VARCHAR(20),
    make                VARCHAR(30),
    kvmstatn_is_number  INTEGER,
    kvmstatn_org_id     VARCHAR(8),
    PRIMARY KEY (kvradl_is_number, kvradl_org_id)
);

-- Operating periods of the data loggers.
CREATE TABLE kvropprd (
    kvropprd_is_number  INTEGER      NOT NULL,
    kvropprd_org_id     VARCHAR(8)   NOT NULL,
    kvradl_is_number    INTEGER      NOT NULL,
    kvradl_org_id       VARCHAR(8)   NOT NULL,
    log_file_name       VARCHAR(40),
    start_date          DATE         NOT NULL,
    stop_date           DATE,
    PRIMARY KEY (kvropprd_is_number, kvropprd_org_id),
    FOREIGN KEY (kvradl_is_number, kvradl_org_id) REFERENCES kvradl
);

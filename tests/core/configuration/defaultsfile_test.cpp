/*
 * Tests the defaults file written from DefaultsSettings and read into DefaultsValues. Each written
 * line is a lowercase key padded to 19 characters, then "=" and the value, ending in CR LF.
 * Parameterised cases change a full grab-sample configuration and compare the exact bytes. Other
 * tests read written and hand-made files, and check that a refused value is named in the error
 * while the old file stays as it was.
 */
#include "core/configuration/defaultsfile.h"
#include "support/filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every line, the last included, gets CR LF; an empty list gives empty bytes.
QByteArray crlfLines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A complete grab-sample configuration with project one only, no trip and field measurements off;
// cases start from it.
DefaultsSettings grabSample()
{
    DefaultsSettings s;
    s.organization = "21XYZ";
    s.organizationName = "Lake Watch Council";
    s.activityType = "Sample";
    s.activityCategory = "Routine Sample";
    s.medium = "Water";
    s.sampleCollectionId = "GRAB01";
    s.sampleTransport = "ICE";
    s.fieldGearId = "BUCKET";
    s.gearType = "Water Bottle";
    s.gearConfiguration = "GC1";
    s.depthUnit = "m";
    s.projectOneId = "LAKE2024";
    s.projectOneName = "Lake Survey 2024";
    s.person = "Smith John";
    s.timeZone = "EST";
    return s;
}

// Key and padding together take 19 characters, so "=" is always the 20th. Project one is written
// under the keys projectid and projectname at indices 11 and 12.
const QList<QByteArray> kGrabSampleLines = {
    "organization       =21XYZ",
    "organizationname   =Lake Watch Council",
    "activitytype       =Sample",
    "activitycategory   =Routine Sample",
    "medium             =Water",
    "samplecollectionid =GRAB01",
    "sampletransport    =ICE",
    "fieldgearid        =BUCKET",
    "geartype           =Water Bottle",
    "gearconfiguration  =GC1",
    "depthunit          =m",
    "projectid          =LAKE2024",
    "projectname        =Lake Survey 2024",
    "person             =Smith John",
    "timezone           =EST",
};

struct WriteCase {
    const char* name;
    std::function<void(DefaultsSettings&)> change;
    QList<QByteArray> lines;
};

class DefaultsFileWriting : public testing::TestWithParam<WriteCase> {
protected:
    QTemporaryDir dir_;
};

TEST_P(DefaultsFileWriting, WritesTheExactBytes)
{
    DefaultsSettings settings = grabSample();
    GetParam().change(settings);
    const QString path = dir_.filePath("lake.txt");
    const WriteResult result = writeDefaultsFile(path, settings);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path), crlfLines(GetParam().lines));
}

// Removes count lines at index and inserts the replacements there in order; a count of 0 only
// inserts and an empty list only deletes.
QList<QByteArray> replaced(QList<QByteArray> lines, qsizetype index, qsizetype count, const QList<QByteArray>& with)
{
    lines.remove(index, count);
    for (qsizetype i = 0; i < with.size(); ++i)
        lines.insert(index + i, with[i]);
    return lines;
}

// An empty organization loses its line, while a trip line goes in third, after organizationname.
// An empty settings object writes an empty file.
INSTANTIATE_TEST_SUITE_P(
    Configurations, DefaultsFileWriting,
    testing::Values(
        WriteCase{"grab_sample_one_project", [](DefaultsSettings&) {}, kGrabSampleLines},
        WriteCase{"field_measurements_leave_out_the_sample_lines",
                  [](DefaultsSettings& s) {
                      // With field measurements the five sample and gear lines (indices 5 to 9)
                      // are left out.
                      s.fieldMeasurements = true;
                      s.activityType = "Field Msr/Obs";
                      s.activityCategory = "Routine Msr/Obs";
                  },
                  {"organization       =21XYZ", "organizationname   =Lake Watch Council",
                   "activitytype       =Field Msr/Obs", "activitycategory   =Routine Msr/Obs",
                   "medium             =Water", "depthunit          =m", "projectid          =LAKE2024",
                   "projectname        =Lake Survey 2024", "person             =Smith John",
                   "timezone           =EST"}},
        WriteCase{"two_projects_joined",
                  [](DefaultsSettings& s) {
                      // Both projects go into one projectid line and one projectname line, joined
                      // with a slash.
                      s.projectTwoId = "RIV9";
                      s.projectTwoName = "River Index";
                  },
                  replaced(kGrabSampleLines, 11, 2,
                           {"projectid          =LAKE2024/RIV9",
                            "projectname        =Lake Survey 2024/River Index"})},
        WriteCase{"only_project_two",
                  [](DefaultsSettings& s) {
                      // With project one empty, project two is written alone with no slash.
                      s.projectOneId.clear();
                      s.projectOneName.clear();
                      s.projectTwoId = "RIV9";
                      s.projectTwoName = "River Index";
                  },
                  replaced(kGrabSampleLines, 11, 2,
                           {"projectid          =RIV9", "projectname        =River Index"})},
        WriteCase{"project_code_without_name_still_writes_the_name_line",
                  [](DefaultsSettings& s) { s.projectOneName.clear(); },
                  replaced(kGrabSampleLines, 12, 1, {"projectname        ="})},
        WriteCase{"project_name_without_code_writes_no_project_line",
                  [](DefaultsSettings& s) { s.projectOneId.clear(); },
                  replaced(kGrabSampleLines, 11, 2, {})},
        WriteCase{"empty_organization",
                  [](DefaultsSettings& s) { s.organization.clear(); },
                  replaced(kGrabSampleLines, 0, 1, {})},
        WriteCase{"trip_written_third_when_set",
                  [](DefaultsSettings& s) { s.trip = "TRIP-7"; },
                  replaced(kGrabSampleLines, 2, 0, {"trip               =TRIP-7"})},
        WriteCase{"values_written_as_held",
                  [](DefaultsSettings& s) {
                      // The leading blank is written as held. The micro sign, given as UTF-8 in
                      // the source, is written as the single Windows-1252 byte 0xB5.
                      s.organization = " 21XYZ";
                      s.organizationName = "Lakes, Rivers & Streams \xC2\xB5";  // UTF-8 source: µ
                  },
                  replaced(kGrabSampleLines, 0, 2,
                           {"organization       = 21XYZ",
                            "organizationname   =Lakes, Rivers & Streams \xB5"})},
        WriteCase{"nothing_set_gives_an_empty_file", [](DefaultsSettings& s) { s = DefaultsSettings(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class DefaultsFileTest : public testing::Test {
protected:
    QString path() const { return dir_.filePath("lake.txt"); }
    QTemporaryDir dir_;
};

TEST_F(DefaultsFileTest, ReadsBackWhatWasWritten)
{
    DefaultsSettings settings = grabSample();
    settings.organizationName = "Lakes, Rivers and Streams Council of the Northern Watersheds";  // 60, comma
    settings.projectTwoId = "RIV9";
    settings.projectTwoName = "River Index";
    ASSERT_EQ(settings.organizationName.size(), 60);
    ASSERT_TRUE(writeDefaultsFile(path(), settings).ok);

    // Reading does not split the joined projects: projectId and projectName come back with the
    // slash.
    const std::optional<DefaultsValues> values = readDefaultsFile(path());
    ASSERT_TRUE(values.has_value());
    DefaultsValues expected;
    expected.organization = "21XYZ";
    expected.organizationName = settings.organizationName;
    expected.activityType = "Sample";
    expected.activityCategory = "Routine Sample";
    expected.medium = "Water";
    expected.sampleCollectionId = "GRAB01";
    expected.sampleTransport = "ICE";
    expected.fieldGearId = "BUCKET";
    expected.gearType = "Water Bottle";
    expected.gearConfiguration = "GC1";
    expected.depthUnit = "m";
    expected.projectId = "LAKE2024/RIV9";
    expected.projectName = "Lake Survey 2024/River Index";
    expected.person = "Smith John";
    expected.timeZone = "EST";
    EXPECT_EQ(*values, expected);
}

TEST_F(DefaultsFileTest, HandMadeFileFollowsTheReadingRule)
{
    const std::optional<DefaultsValues> values = readDefaultsFile(fixturePath("defaults_handmade.txt"));
    ASSERT_TRUE(values.has_value());
    DefaultsValues expected;
    expected.organization = "21XYZ";           // trimmed; the capitalised key supplied nothing
    expected.trip = "SECOND TRIP";             // the later line wins; the unpadded key supplied nothing
    expected.organizationName = "Lakes, Rivers and Streams Council";
    expected.habitatDefinition = "S";
    expected.person = "";                      // a key with nothing after "=" gives an empty value
    expected.medium = "Water";                 // last line without a line end
    EXPECT_EQ(*values, expected);
}

TEST_F(DefaultsFileTest, OtherValuesKeepTheirBlanks)
{
    // On reading, the trip value keeps the blanks on both sides, while the organization is
    // trimmed.
    ASSERT_TRUE(writeFileBytes(path(), "trip               =  T1 \r\norganization       =  21XYZ \r\n"));
    const std::optional<DefaultsValues> values = readDefaultsFile(path());
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->trip, QString("  T1 "));
    EXPECT_EQ(values->organization, QString("21XYZ"));
}

TEST_F(DefaultsFileTest, EmptyFileSuppliesNothing)
{
    ASSERT_TRUE(writeFileBytes(path(), ""));
    const std::optional<DefaultsValues> values = readDefaultsFile(path());
    ASSERT_TRUE(values.has_value());
    // An empty file is valid and gives default values, not an error.
    EXPECT_EQ(*values, DefaultsValues());
}

TEST_F(DefaultsFileTest, MissingFileIsAnError)
{
    QString error;
    EXPECT_FALSE(readDefaultsFile(path(), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

struct RefusalCase {
    const char* name;
    std::function<void(DefaultsSettings&)> change;
    const char* named;
};

class DefaultsFileRefusal : public testing::TestWithParam<RefusalCase> {
protected:
    QTemporaryDir dir_;
};

TEST_P(DefaultsFileRefusal, NamesTheValueAndWritesNothing)
{
    const QString path = dir_.filePath("lake.txt");
    // An old file is written first so the test can check that a refused write leaves its bytes
    // unchanged.
    ASSERT_TRUE(writeFileBytes(path, "old\r\n"));
    DefaultsSettings settings = grabSample();
    GetParam().change(settings);
    const WriteResult result = writeDefaultsFile(path, settings);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QLatin1String(GetParam().named))) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
}

// The error names the field by its quoted label. A line break in the second project's ID is
// reported under "Project ID", the label it shares with the first project, and Omega has no
// Windows-1252 byte.
INSTANTIATE_TEST_SUITE_P(
    Values, DefaultsFileRefusal,
    testing::Values(
        RefusalCase{"line_feed", [](DefaultsSettings& s) { s.organizationName = "Lake\nWatch"; },
                    "\"Organization Name\""},
        RefusalCase{"carriage_return", [](DefaultsSettings& s) { s.person = "Smith\rJohn"; }, "\"Person\""},
        RefusalCase{"second_project", [](DefaultsSettings& s) { s.projectTwoId = "R\r\n9"; }, "\"Project ID\""},
        RefusalCase{"character_outside_1252",
                    [](DefaultsSettings& s) { s.gearType = QString::fromUtf16(u"Net \u03A9"); }, "\"Gear Type\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only values that would be written are checked, so a bad gear type is accepted when field
// measurements leave its line out.
TEST(DefaultsFileRefusal, ValueThatIsNotWrittenIsNotRefused)
{
    QTemporaryDir dir;
    DefaultsSettings settings = grabSample();
    settings.fieldMeasurements = true;
    settings.gearType = "left\nover";  // a field configuration leaves the gear lines out
    EXPECT_TRUE(writeDefaultsFile(dir.filePath("f.txt"), settings).ok);
}

}  // namespace

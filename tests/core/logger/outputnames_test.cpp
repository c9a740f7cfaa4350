// An output named after a user's file names a file of that folder, under exactly that name, or
// is refused with the reason.

#include "core/files/drivepaths.h"
#include "core/logger/loggeroutput.h"
#include "core/logger/portablebatch.h"

#include <gtest/gtest.h>

namespace {

// One candidate file name: the label that SCOPED_TRACE prints on a failure, the name itself, and
// whether it must be accepted.
struct NameCase {
    const char* what;
    QString name;
    bool kept;  // names a file of the folder exactly; else refused
};

// All three tests share this table. The byte limit is traced by two cases: 251 'x' plus ".txt"
// gives 255 one-byte characters and is kept, while 252 plus 4 gives 256 and is refused. The
// accented letter takes two bytes in UTF-8 and stays well under the limit.
QList<NameCase> nameCases()
{
    return {
        {"backslash up to the preferences", QStringLiteral("..\\preferences\\Lake.txt"), false},
        {"backslash up two folders", QStringLiteral("..\\..\\marrowfen\\preferences\\Pond.txt"), false},
        {"backslash into a subfolder", QStringLiteral("sub\\sonde.txt"), false},
        {"slash", QStringLiteral("sub/sonde.txt"), false},
        {"two dots", QStringLiteral("..sonde.txt"), false},
        {"line feed", QStringLiteral("line\nfeed.txt"), false},
        {"more than 255 bytes", QString(252, u'x') + QStringLiteral(".txt"), false},
        {"leading blank", QStringLiteral(" lead.txt"), true},
        {"trailing blank", QStringLiteral("trail.txt "), true},
        {"colon", QStringLiteral("a:b.txt"), true},
        {"255 bytes", QString(251, u'x') + QStringLiteral(".txt"), true},
        {"accented letter", QStringLiteral("caf\u00e9.txt"), true},
    };
}

// A kept name must come back as exactly joinDrivePath(folder, name) with no problem text. A
// refused one must give an empty path and a problem ending in " Nothing was written.", so no
// partial path can slip through.
void expectNamedOrRefused(const NameCase& c, const QString& folder, const QString& path, const QString& problem)
{
    SCOPED_TRACE(c.what);
    if (c.kept) {
        EXPECT_EQ(path, joinDrivePath(folder, c.name));
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_EQ(path, "");
        EXPECT_TRUE(problem.endsWith(QStringLiteral(" Nothing was written."))) << problem.toStdString();
    }
}

// Every name goes through groupOutputPath into the logoutfiles folder. Refusals must also open
// with a prefix that quotes the data file's name and ends in ": ".
TEST(OutputNames, TheSecondRoadsOutputTakesTheDataFilesNameExactlyOrIsRefused)
{
    for (const NameCase& c : nameCases()) {
        QString problem;
        const QString path = groupOutputPath(c.name, &problem);
        expectNamedOrRefused(c, QStringLiteral("c:\\marrowfen\\logoutfiles"), path, problem);
        if (!c.kept) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("No logger output file can be named after the data file ")
                                           + c.name + QStringLiteral(": ")))
                << problem.toStdString();
        }
    }
}

TEST(OutputNames, ThePortableBatchFileTakesTheNameExactlyOrIsRefused)
{
    for (const NameCase& c : nameCases()) {
        // The name is passed once as the first argument and once as the second, with the other one
        // empty. Either position must give the same verdict and the same path.
        for (const bool typed : {true, false}) {
            QString problem;
            const QString path = typed ? portableBatchPath(c.name, QString(), &problem)
                                       : portableBatchPath(QString(), c.name, &problem);
            expectNamedOrRefused(c, QStringLiteral("c:\\fernholt\\batchfile"), path, problem);
        }
    }
}

// Each kept name's host file is in the folder under the name itself.
TEST(OutputNames, AKeptNameStaysInItsFolderOnTheHost)
{
    // The drive is rooted at /drive. Mapping a kept name to the host must leave it whole, with no
    // splitting into folders and no trimming of blanks, so the host path is the folder plus the
    // name unchanged.
    const DrivePaths paths(QStringLiteral("/drive"));
    for (const NameCase& c : nameCases()) {
        if (!c.kept)
            continue;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(paths.toHost(groupOutputPath(c.name)), QStringLiteral("/drive/marrowfen/logoutfiles/") + c.name);
    }
}

}  // namespace

#pragma once

#include "core/files/textfile.h"

#include <QString>

#include <optional>

// The KOV import file of one conversion road, from the output step's "Continue =>" to
// "Convert". The records are written to a file beside it that takes its place only once
// all of them are written: an existing file the user agreed to replace keeps its bytes
// until then, and a conversion that does not finish leaves the folder as the road found
// it. A conversion that is killed leaves the records file, under a hidden temporary name no
// list shows; the next conversion into the folder removes it. Paths are host paths.
class KovOutputFile {
public:
    // A new output name: nothing is created or agreed for it yet.
    void forget();

    // The user agreed to replace this existing file (Yes to overwriting, then to "Are you sure?").
    void agreeToReplace(const QString& existingPath);
    // Whether replacing this existing file was agreed for the current name.
    bool replaceAgreed(const QString& existingPath) const;
    // Whether an existing file waits to be replaced.
    bool replacing() const { return !agreedPath_.isEmpty(); }

    // Creates the output file empty; false with the reason when it cannot be made.
    bool createEmpty(const QString& outputPath, QString* reason);

    // A new empty file beside the output for the conversion to write; nullopt with the reason
    // when it cannot be made.
    std::optional<QString> startRecords(const QString& outputPath, QString* reason);
    // The written file takes the output's place, replacing the agreed file; false with the
    // reason when it cannot, the folder then holding what it held before.
    bool commit(QString* reason);
    // After a conversion that did not finish: the written file goes, and so does an output
    // file this road created. True when the output file is gone again (it did not exist before).
    bool abandon();

private:
    void removeAside();
    // Whether the file this road created is still an empty file.
    bool createdFileIsOursAndEmpty() const;

    QString agreedPath_;   // the existing file the user agreed to replace
    QString createdPath_;  // the empty file this road created
    QString outputPath_;   // where the records go once written
    HeldTemporaryFile aside_;  // the records while they are written
};

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryDir;

// The template file "Zadod.gea" of one print run. It is written into a folder
// of its own that only this user may enter, never into the current
// directory, so that no file of the user's can be overwritten or deleted.
// The folder goes with everything in it at remove() or when the object does.
class RunTemplateFile {
public:
    RunTemplateFile();
    ~RunTemplateFile();
    RunTemplateFile(const RunTemplateFile&) = delete;
    RunTemplateFile& operator=(const RunTemplateFile&) = delete;

    // Makes the folder and writes the file; false when either cannot be made
    // or the bytes are not all written.
    bool write(const QByteArray& bytes);

    // Where the file is; empty until it has been written.
    QString path() const { return path_; }

    void remove();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Points the temporary folder of the process somewhere for one test.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const QString& path)
        : previous_(qgetenv("TMPDIR"))
        , hadPrevious_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", path.toLocal8Bit());
    }
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;
    ~TemporaryFolderAt()
    {
        if (hadPrevious_)
            qputenv("TMPDIR", previous_);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray previous_;
    bool hadPrevious_;
};

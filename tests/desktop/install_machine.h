// A player's machine for the tests of scripts/install and scripts/uninstall:
// a home, game folders with the standard test game, the scripts run on this
// build as a player runs them, and the folders' content to compare.
#pragma once

#include "folder_snapshot.h"
#include "formkit/desktop_id.h"
#include "game_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMultiMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace installtest {

inline const QString kInstall = QStringLiteral(SHIPCARD_SOURCE_DIR "/scripts/install");
inline const QString kUninstall = QStringLiteral(SHIPCARD_SOURCE_DIR "/scripts/uninstall");
inline const QString kBuildDir = QStringLiteral(SHIPCARD_BUILD_DIR);

struct Finished {
    int status = -1;
    QString output;
    QString errors;
};

// Everything but the times of last change: the scripts add and remove entries,
// which moves a folder's time, not its content.
inline badinput::Snapshot ContentOf(const QString& folder) {
    badinput::Snapshot snapshot = badinput::TakeSnapshot(folder.toStdString());
    for (auto& [path, entry] : snapshot) {
        entry.changedNs = 0;
    }
    return snapshot;
}

inline void WriteText(const QString& path, const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// A player's machine in one folder: a home, two game folders with the
// standard test game, and a symlink to the first.
class Machine {
public:
    Machine() {
        QVERIFY(root_.isValid());
        QVERIFY(QDir().mkpath(home()));
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
            QVERIFY(QDir().mkpath(folder(name)));
            fixture::WriteStandardGame(folder(name).toStdString() + '/');
        }
        QVERIFY(QFile::link(folder(QStringLiteral("A")), folder(QStringLiteral("L"))));
        // A folder named in Latin-1, "\xd8rbit": no UTF-8 text.
        latin1_ = root().toStdString() + "/games/\xd8rbit";
        QCOMPARE(::mkdir(latin1_.c_str(), 0755), 0);
        QCOMPARE(::symlink(latin1_.c_str(), folder(QStringLiteral("N")).toStdString().c_str()), 0);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("HOME"), home());
        // A player's locale: bytes that are not UTF-8 are no characters in it.
        environment_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment_.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment_.remove(QStringLiteral("XDG_DATA_HOME"));
        environment_.remove(QStringLiteral("DESTDIR"));
    }

    // Qt cannot name the folders that are not UTF-8 to remove them.
    ~Machine() {
        ::rmdir(latin1_.c_str());
        for (const std::string& folder : byteFolders_) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    QString root() const { return QFileInfo(root_.path()).canonicalFilePath(); }
    QString home() const { return root() + QStringLiteral("/home"); }
    // "A", "B", or "L" (a symlink to A); any other name: a folder never made.
    QString folder(const QString& name) const {
        return root() + QStringLiteral("/games/") +
               (name == QLatin1String("L") ? "link to A" : name);
    }
    QString dataHome() const { return dataHome_; }

    // A game folder named by these bytes under games/, with the standard
    // test game, as a path to give the scripts: the folder itself when its
    // name is UTF-8, otherwise a symlink to it (a QString cannot hold it).
    QString makeGame(const QByteArray& name) {
        const std::string folder = root().toStdString() + "/games/" + name.toStdString();
        byteFolders_.push_back(folder);
        if (::mkdir(folder.c_str(), 0755) != 0) {
            return {};
        }
        fixture::WriteStandardGame(folder + '/');
        const QString asText = QString::fromUtf8(name);
        if (asText.toUtf8() == name) {
            return root() + QStringLiteral("/games/") + asText;
        }
        const QString link = root() + QStringLiteral("/link to game %1").arg(byteFolders_.size());
        return ::symlink(folder.c_str(), link.toStdString().c_str()) == 0 ? link : QString();
    }

    // Data folder in XDG_DATA_HOME (made or not); by default ~/.local/share.
    void useDataHome(const QString& path) {
        dataHome_ = path;
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), path);
    }

    // Another variable in the scripts' environment.
    void setVariable(const QString& name, const QString& value) {
        environment_.insert(name, value);
    }

    // Starts a script in a process group of its own, so that a signal to the
    // group reaches it and every program it runs.
    void start(QProcess& process, const QString& script, const QStringList& arguments) const {
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(root());
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        process.start(script, arguments);
    }

    Finished run(const QString& script, const QStringList& arguments) const {
        QProcess process;
        start(process, script, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {-1, {}, script + QStringLiteral(" did not finish")};
        }
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // "install A", "install B --launcher", "uninstall L"... or, for a folder
    // given by its path, "install" with that path; an install from the build
    // `build`.
    Finished step(const QString& text, const QString& path = {},
                  const QString& build = kBuildDir) const {
        const auto [script, arguments] = command(text, path, build);
        return run(script, arguments);
    }

    // The script and its arguments of a step.
    std::pair<QString, QStringList> command(const QString& text, const QString& path = {},
                                            const QString& build = kBuildDir) const {
        QStringList words = text.split(QLatin1Char(' '));
        const QString script =
            words.takeFirst() == QLatin1String("install") ? kInstall : kUninstall;
        if (path.isEmpty()) {
            words[0] = folder(words[0]);
        } else {
            words.prepend(path);
        }
        if (script == kInstall) {
            words << QStringLiteral("--build-dir") << build;
        }
        return {script, words};
    }

    // The desktop entry of a game folder, as the launcher names it.
    QString entryOf(const QString& name) const {
        const QString real = QFileInfo(folder(name)).canonicalFilePath();
        return dataHome_ + QStringLiteral("/applications/") +
               formkit::DesktopFileName(real.toStdString(), QStringLiteral("org.shipcard.Ships")) +
               QStringLiteral(".desktop");
    }

private:
    QTemporaryDir root_;
    std::string latin1_;
    std::vector<std::string> byteFolders_;
    QString dataHome_ = home() + QStringLiteral("/.local/share");
    QProcessEnvironment environment_;
};

inline QStringList Programs() {
    QStringList programs{QStringLiteral("Ships"), QStringLiteral("Hullcard"),
                         QStringLiteral("Hullfinder")};
    if (SHIPCARD_HAS_HULLTABLE) {
        programs << QStringLiteral("Hulltable");
    }
    return programs;
}

// What an install puts into the game folder: the programs and, beside them,
// the module Hullfinder loads at its first workbook saved.
inline QStringList GameFolderFiles() {
    return Programs() << QStringLiteral("hullfinder-workbook.so");
}

// Whatever one game folder's launcher install leaves in place.
inline void CheckInstalled(const Machine& machine, const QString& name) {
    for (const QString& file : GameFolderFiles()) {
        QVERIFY2(QFileInfo(machine.folder(name) + '/' + file).isFile(),
                 qPrintable(name + '/' + file));
    }
    for (const QString& program : Programs()) {
        QVERIFY2(QFileInfo(machine.folder(name) + '/' + program).isExecutable(),
                 qPrintable(name + '/' + program));
        QVERIFY2(QFileInfo::exists(machine.dataHome() + "/man/man6/" + program + ".6"),
                 qPrintable(program + ".6"));
    }
    QVERIFY2(QFileInfo::exists(machine.entryOf(name)), qPrintable(machine.entryOf(name)));
}

inline QByteArray Sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record of a game folder's install: its path in the data folder.
inline QString RecordOf(const Machine& machine, const QString& name) {
    const QByteArray real = QFileInfo(machine.folder(name)).canonicalFilePath().toUtf8();
    return machine.dataHome() + QStringLiteral("/shipcard/installs/") +
           QString::fromLatin1(Sha256(real).left(16)) + QStringLiteral(".list");
}

// The paths under the machine's root that are in `after` and not in `before`.
inline QStringList Added(const badinput::Snapshot& before, const badinput::Snapshot& after) {
    QStringList added;
    for (const auto& [path, item] : after) {
        if (!before.contains(path)) {
            added << QString::fromStdString(path);
        }
    }
    return added;
}

// A newer release: this build's install with a line break added to every
// file, so that each file's content differs from this build's.
class NewerBuild {
public:
    NewerBuild() {
        QFile script(dir_.path() + QStringLiteral("/cmake_install.cmake"));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("include([==[" + kBuildDir.toUtf8() + "/cmake_install.cmake]==])\n" +
                         "file(GLOB_RECURSE installed LIST_DIRECTORIES false\n"
                         // "/" "*" apart: moc would read a comment.
                         "    \"$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/"
                         "*\")\n"
                         "foreach(file IN LISTS installed)\n"
                         "    if(NOT IS_SYMLINK \"${file}\")\n"
                         "        file(APPEND \"${file}\" \"\\n\")\n"
                         "    endif()\n"
                         "endforeach()\n");
        }
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Every path under the folder, as the file system names it (hidden ones too).
inline QStringList EveryPath(const QString& folder) {
    QStringList paths;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        paths << walk.next();
    }
    return paths;
}

// The temporary files and folders of the scripts left anywhere under the folder.
inline QStringList Leftovers(const QString& folder) {
    QStringList found;
    static const QRegularExpression temporary(
        QStringLiteral("/(\\.shipcard-new-[0-9a-f]{16}|[0-9a-f]{16}\\.list\\.new-\\w+)$"));
    for (const QString& path : EveryPath(folder)) {
        if (temporary.match(path).hasMatch()) {
            found << path;
        }
    }
    return found;
}

// A record's lines of one kind: for "file", path to the checksums listed.
inline QMultiMap<QString, QByteArray> RecordFiles(const QString& record) {
    QMultiMap<QString, QByteArray> files;
    for (const QByteArray& line : FileBytes(record).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3 && fields[0] == "file") {
            files.insert(QString::fromUtf8(fields[2]), fields[1]);
        }
    }
    return files;
}
inline QStringList RecordPaths(const QString& record, const QByteArray& kind) {
    QStringList paths;
    for (const QByteArray& line : FileBytes(record).split('\n')) {
        if (line.startsWith(kind + '\t')) {
            paths << QString::fromUtf8(line.mid(kind.size() + 1));
        }
    }
    return paths;
}

// Each file or link under the machine that is new or changed since `before`
// and that the record of game folder A does not account for: a file it lists
// with the checksum the file has now, a link it lists, or anything in a
// temporary folder it lists. The record itself, the lock and a record's
// temporary copy (cleared by the next script) are the scripts' own.
inline QStringList Unrecorded(const Machine& machine, const badinput::Snapshot& before) {
    const QString record = RecordOf(machine, QStringLiteral("A"));
    const QMultiMap<QString, QByteArray> files = RecordFiles(record);
    const QStringList links = RecordPaths(record, "link");
    const QStringList temps = RecordPaths(record, "temp");
    const badinput::Snapshot now = ContentOf(machine.root());
    QStringList unrecorded;
    for (const auto& [relative, entry] : now) {
        const auto earlier = before.find(relative);
        if (entry.type == 'd' || (earlier != before.end() && earlier->second == entry)) {
            continue;
        }
        const QString path = machine.root() + '/' + QString::fromStdString(relative);
        const QString folder = QFileInfo(path).path();
        if (path == record || path.startsWith(record + ".new-") ||
            path == machine.dataHome() + QStringLiteral("/shipcard/installs.lock") ||
            temps.contains(folder) || (entry.type == 'l' && links.contains(path)) ||
            (entry.type == 'f' && files.values(path).contains(Sha256(FileBytes(path))))) {
            continue;
        }
        unrecorded << path;
    }
    return unrecorded;
}

} // namespace installtest

// The workbook module Hullfinder loads at its first workbook saved: a module
// that is missing, is no module, lacks its entry point or is of another
// release makes the save say so in the window's notice, naming the module
// and the cause, and write nothing; the program goes on, and a later save
// through a sound module writes the workbook.

#include "hullfinder/hullfinder_window.h"
#include "hullfinder/save_formats.h"
#include "hullfinder/workbook_module.h"

#include "game_folder.h"
#include "open_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::size_t WorkbookFormat() {
    const auto& formats = hullfinder::SaveFormats();
    for (std::size_t format = 0; format < formats.size(); ++format) {
        if (formats[format].extension == QLatin1String("xlsx")) {
            return format;
        }
    }
    return formats.size();
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The module variable set to `value` (unset when null) while the object
// lives, then as it was.
class ModuleChosen {
public:
    explicit ModuleChosen(const QString* value)
        : before_(qgetenv(hullfinder::kWorkbookModuleVariable)),
          wasSet_(qEnvironmentVariableIsSet(hullfinder::kWorkbookModuleVariable)) {
        if (value == nullptr) {
            qunsetenv(hullfinder::kWorkbookModuleVariable);
        } else {
            qputenv(hullfinder::kWorkbookModuleVariable, QFile::encodeName(*value));
        }
    }
    ModuleChosen(const ModuleChosen&) = delete;
    ModuleChosen& operator=(const ModuleChosen&) = delete;
    ~ModuleChosen() {
        if (wasSet_) {
            qputenv(hullfinder::kWorkbookModuleVariable, before_);
        } else {
            qunsetenv(hullfinder::kWorkbookModuleVariable);
        }
    }

private:
    QByteArray before_;
    bool wasSet_;
};

} // namespace

class WorkbookModuleTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;
    QTemporaryDir scratch_;

private slots:
    void initTestCase();
    void unusableModuleSaysSoAndWritesNothing_data();
    void unusableModuleSaysSoAndWritesNothing();
    void withoutTheVariableTheModuleBesideTheProgram();
};

void WorkbookModuleTest::initTestCase() {
    QVERIFY(scratch_.isValid());
    game_.writeStandardGame("bmp");
}

void WorkbookModuleTest::unusableModuleSaysSoAndWritesNothing_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("contents"); // none: no file there
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << "gone/hullfinder-workbook.so" << QByteArray()
                             << "cannot be loaded: cannot open shared object file: "
                                "No such file or directory";
    QTest::newRow("no module") << "text.so" << QByteArray(200, 'x')
                               << "cannot be loaded: invalid ELF header";
    QTest::newRow("no entry point") << QStringLiteral(NO_ENTRY_MODULE) << QByteArray()
                                    << "lacks its entry point hullfinder_workbook_bytes";
    QTest::newRow("another release") << QStringLiteral(OTHER_RELEASE_MODULE) << QByteArray()
                                     << "is of version 0.9, Hullfinder of version " SHIPCARD_VERSION
                                        ": install both of one release";
}

void WorkbookModuleTest::unusableModuleSaysSoAndWritesNothing() {
    QFETCH(QString, module);
    QFETCH(QByteArray, contents);
    QFETCH(QString, cause);
    // The modules built by the tests are named by their whole path.
    const QString path = QDir::isAbsolutePath(module) ? module : scratch_.filePath(module);
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }
    const auto window = OpenWindow(game_.folder());
    const QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("hulls.xlsx"));
    {
        const ModuleChosen chosen(&path);
        QVERIFY(!window->saveRowsTo(saved, WorkbookFormat()));
    }
    QCOMPARE(window->notice()->text(),
             QStringLiteral("Not saved: the workbook module %1 %2").arg(path, cause));
    QVERIFY(window->notice()->isVisible());
    QCOMPARE(Listing(folder.path()), QStringList());

    // The program goes on: with the module of this build the same save
    // writes the workbook (a zip archive).
    const QString sound = QStringLiteral(WORKBOOK_MODULE);
    const ModuleChosen chosen(&sound);
    QVERIFY2(window->saveRowsTo(saved, WorkbookFormat()), qPrintable(window->notice()->text()));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("PK"));
}

void WorkbookModuleTest::withoutTheVariableTheModuleBesideTheProgram() {
    // This test's own folder holds no module: the save looks for it there
    // and says so.
    const QString beside = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("hullfinder-workbook.so"));
    QVERIFY(!QFile::exists(beside));
    const auto window = OpenWindow(game_.folder());
    const QTemporaryDir folder;
    const ModuleChosen chosen(nullptr);
    QVERIFY(!window->saveRowsTo(folder.filePath(QStringLiteral("hulls.xlsx")), WorkbookFormat()));
    QCOMPARE(
        window->notice()->text(),
        QStringLiteral("Not saved: the workbook module %1 cannot be loaded: cannot open shared "
                       "object file: No such file or directory")
            .arg(beside));
    QCOMPARE(Listing(folder.path()), QStringList());
}

QTEST_MAIN(WorkbookModuleTest)
#include "workbook_module_test.moc"

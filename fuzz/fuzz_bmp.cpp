// The input is a game picture, KAV1.BMP in the BMP folder of a game folder,
// loaded the way both programs load their pictures. Whatever the header
// claims, loading must neither crash, nor take much memory, nor hang.

#include "scratch_folder.h"

#include "gamedata/game_data_error.h"
#include "shipcard/game_picture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* kPicture = "BMP/KAV1.BMP";

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Qt warns about every damaged picture; at thousands of pictures a second
// that only slows the fuzzer down. Fatal messages still end the process.
void DropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A headless platform, and Qt's run-time folder in the scratch folder
    // (mkdtemp makes it private, as Qt wants it) rather than the user's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(fuzz::ScratchDataDir()));
    qInstallMessageHandler(DropMessages);
    static int argc = 1;
    static char name[] = "fuzz_bmp";
    static char* argv[] = {name, nullptr};
    // Kept for the whole run and never destroyed: Qt must not be torn down
    // by the exit handlers while they remove the scratch folder.
    static QGuiApplication* const application = new QGuiApplication(argc, argv);
    Check(application != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteScratchFile(kPicture, data, size);
    try {
        const QPixmap picture = shipcard::LoadPicture(fuzz::ScratchDataDir() + kPicture);
        Check(!picture.isNull() && picture.width() <= 8192 && picture.height() <= 8192);
    } catch (const gamedata::GameDataError&) {
        // A picture that cannot be shown is expected.
    }
    return 0;
}

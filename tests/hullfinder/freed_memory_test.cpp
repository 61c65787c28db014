// Hullfinder set up for long use keeps large blocks in mappings of their
// own, given back once freed, even after a larger block was freed: glibc
// would otherwise raise its bound to that block's size and place the next
// large ones among the small pieces in use.

#include "hullfinder/freed_memory.h"

#include <QTest>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Called through a pointer the compiler cannot see through, so that no
// allocation below is left out.
void* (*volatile allocate)(std::size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

} // namespace

class FreedMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void largeBlocksStayMappedApart();
};

void FreedMemoryTest::largeBlocksStayMappedApart() {
#if !defined(__GLIBC__)
    QSKIP("glibc's own tuning");
#elif defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's allocator stands in for glibc's");
#else
    hullfinder::PrepareForLongUse();
    // A block of 4 MB freed, as a compare window's backing store is when
    // the window is resized.
    release(allocate(4 * 1024 * 1024));
    const std::size_t mappedBefore = mallinfo2().hblks;
    void* next = allocate(2 * static_cast<std::size_t>(hullfinder::kMappedApartBytes));
    QVERIFY(next != nullptr);
    const std::size_t mappedWith = mallinfo2().hblks;
    release(next);
    QCOMPARE(mappedWith, mappedBefore + 1);
    QCOMPARE(mallinfo2().hblks, mappedBefore);
#endif
}

QTEST_APPLESS_MAIN(FreedMemoryTest)
#include "freed_memory_test.moc"

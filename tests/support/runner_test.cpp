#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

namespace {

using testing::HasSubstr;
using testing::Not;

struct Outcome {
    int status;
    std::string output;
};

/// This program again, on a selection of its tests, without a display rasterised in software, with these variables.
Outcome RunTests(const std::string& filter, const std::string& variables = "") {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string line = fmt::format("env -u LUMBO_SOFTWARE_DISPLAY -u DISPLAY {} '{}' --gtest_filter='{}' 2>&1",
                                         variables, self, filter);
    FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return {pclose(pipe), output};
}

// The window tests skip themselves where no display is rasterised in software.
TEST(TestRunner, CountsTheTestsThatSkipThemselvesApartFromThoseThatPass) {
    const Outcome run = RunTests("WindowOnScreen.*:Eases.HaveTheirTextbookValues");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[  SKIPPED ] WindowOnScreen.AWindowMadeLargerShowsAllOfItsPicture ("));
    EXPECT_THAT(run.output, Not(HasSubstr("[       OK ] WindowOnScreen.")));
    EXPECT_THAT(run.output, HasSubstr("[       OK ] Eases.HaveTheirTextbookValues ("));
    EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 tests.\n"
                                      "[  SKIPPED ] 2 tests, listed below:\n"
                                      "[  SKIPPED ] WindowOnScreen.AWindowMadeLargerShowsAllOfItsPicture\n"
                                      "[  SKIPPED ] WindowOnScreen.AnUncoveredWindowShowsAllOfItsPictureAgain\n"));
}

constexpr const char* PLACING_VARIABLE = "LUMBO_PLACE_THREAD_LOCALS";

/// Puts this thread's block of a loaded library's variables 16 bytes past a page boundary, where the block of an older
/// C library began. With nothing held back from reuse, malloc gives the block the place of its size freed last.
void PlaceThreadLocalsJustPastAPage() {
    void* library = dlopen(LUMBO_THREAD_LOCAL_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    const auto bytes = reinterpret_cast<size_t (*)()>(dlsym(library, "ThreadLocalBytes"));
    const auto hold = reinterpret_cast<void** (*)()>(dlsym(library, "HoldInThreadLocals"));
    ASSERT_TRUE(bytes && hold);
    std::vector<void*> taken;
    taken.reserve(1 << 16);
    void* place = nullptr;
    while (taken.size() < taken.capacity() && (reinterpret_cast<uintptr_t>(place = std::malloc(bytes())) & 4095) != 16)
        taken.push_back(place);
    std::free(place);
    void** const variables = hold();
    for (void* block : taken) std::free(block);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(variables) & 4095, 16u) << "they lie elsewhere, which proves nothing";
}

// Under AddressSanitizer the leak check at exit looks through the blocks of each thread's variables, of a library
// loaded at run time too (the graphics driver's compiler has them, and is loaded with a window). Where malloc had put
// one just past a page boundary, the check once read from wherever malloc's own header pointed, and died. What the
// variables hold is no leak.
TEST(TestRunner, LeakCheckSurvivesAThreadsVariablesJustPastAPage) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only under AddressSanitizer";
#endif
    if (std::getenv(PLACING_VARIABLE)) return PlaceThreadLocalsJustPastAPage();
    const Outcome run = RunTests(
        "TestRunner.LeakCheckSurvivesAThreadsVariablesJustPastAPage",
        fmt::format("{}=1 ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0", PLACING_VARIABLE));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 test."));
    EXPECT_THAT(run.output, Not(HasSubstr("LeakSanitizer")));
}

}  // namespace

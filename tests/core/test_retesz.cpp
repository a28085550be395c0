#include "model/Retesz.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace vod {
namespace {

// The merge's pattern, round after round: each thread takes the count down and waits for the
// others, and every wait must end. The last count-down comes a little later each round (as a
// share's read of the file ends after the others'), so that it falls now and then between a
// waiter's look at the count and its sleep: a wait that loses that wake-up stops the round
// forever, and the suite's time limit then names this test.
TEST(Retesz, MindenVarakozoFelebredAzUtolsoLeszamolasra) {
    constexpr int Korok = 1200;
    constexpr int Szalak = 3;
    for (int kor = 0; kor < Korok; ++kor) {
        Retesz r(Szalak + 1);
        std::atomic<int> atjutott{0};
        {
            std::vector<std::jthread> szalak;
            for (int i = 0; i < Szalak; ++i)
                szalak.emplace_back([&] {
                    r.kesz();
                    r.var();
                    atjutott.fetch_add(1);
                });
            const auto vege = std::chrono::steady_clock::now() + std::chrono::microseconds(kor % 25 * 8);
            while (std::chrono::steady_clock::now() < vege) {
            }
            r.kesz();
            r.var();
        }
        ASSERT_EQ(atjutott.load(), Szalak) << "kör " << kor;
    }
}

} // namespace
} // namespace vod

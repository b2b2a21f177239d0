#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orvo::utils {

// Random numbers, shuffles and orders, all drawn from the application's one seedable source (the
// runtime's), so tests that seed it see the same sequence every time.
class Randomizer {
public:
    Randomizer() = delete;

    static constexpr const char* MIN_MAX_ERROR = "Min should be lesser than max";
    static constexpr const char* MAX_ZERO_ERROR = "Max should be greater than zero";

    // Each whole number from min to max, both included, equally likely. Throws platform::ArgumentError with
    // MIN_MAX_ERROR when min > max.
    static int64_t getRandomInt(int64_t min, int64_t max);
    // A real number from min up to max, with the same guard.
    static double getRandomNum(double min, double max);

    // Shuffles in place: each item, last first, lands in a free slot drawn at random.
    template <class T>
    static void randomizeCollection(std::vector<T>& list);

    // 0..n-1 in a random order other than the natural one; [0] for n = 1, where no other order exists.
    // Throws platform::ArgumentError with MAX_ZERO_ERROR when n <= 0.
    static std::vector<int> getRandomOrder(int n);

    // Puts every list into one common random order, so items at the same index stay together. Lists whose
    // length differs from the first one's are left as they are.
    template <class T>
    static void randomizeCollectionsEqually(const std::vector<std::vector<T>*>& lists);

    // The source's next number in [0, 1).
    static double random();
};

template <class T>
void Randomizer::randomizeCollection(std::vector<T>& list) {
    if (list.empty()) return;
    const int64_t last = static_cast<int64_t>(list.size()) - 1;
    std::vector<std::optional<T>> slots(list.size());
    while (!list.empty()) {
        auto& slot = slots[static_cast<size_t>(getRandomInt(0, last))];
        if (slot) continue;
        slot.emplace(std::move(list.back()));
        list.pop_back();
    }
    for (auto& slot : slots) list.push_back(std::move(*slot));
}

template <class T>
void Randomizer::randomizeCollectionsEqually(const std::vector<std::vector<T>*>& lists) {
    if (lists.empty() || !lists.front() || lists.front()->empty()) return;
    const size_t m = lists.front()->size();
    const std::vector<int> order = getRandomOrder(static_cast<int>(m));
    for (std::vector<T>* list : lists) {
        if (!list || list->size() != m) continue;
        std::vector<std::optional<T>> table(m);
        for (size_t j = 0; j < m; ++j) {
            table[static_cast<size_t>(order[j])].emplace(std::move(list->back()));
            list->pop_back();
        }
        for (auto& item : table) list->push_back(std::move(*item));
    }
}

}  // namespace orvo::utils

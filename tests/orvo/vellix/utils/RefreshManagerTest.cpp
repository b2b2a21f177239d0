/*
 * Checks a static list of observers by means of observers that write their name to a shared log,
 * which thus shows both who was called and in what order. The list outlives a single test, so it
 * is cleared before and after each one. The hardest case changes the list while a refresh is
 * walking it.
 */
#include "orvo/vellix/utils/RefreshManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using orvo::vellix::utils::RefreshManager;

class Observer : public orvo::vellix::interfaces::IRefreshObserver {
public:
    Observer(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void refresh() override {
        log.push_back(name);
        // The name is logged before the hook runs, so an observer that unregisters itself in the
        // hook still appears in the log.
        if (onRefresh) onRefresh();
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onRefresh;
};

class RefreshManagerTest : public ::testing::Test {
protected:
    void SetUp() override { RefreshManager::clear(); }
    void TearDown() override { RefreshManager::clear(); }
    std::shared_ptr<Observer> make(const std::string& name) {
        auto o = std::make_shared<Observer>(name, log);
        all.push_back(o);
        return o;
    }
    std::vector<std::string> log;
    // A second owner for each observer. To let one expire, a test must drop it here as well as in
    // its own variable.
    std::vector<std::shared_ptr<Observer>> all;
};

TEST_F(RefreshManagerTest, CallsEachObserverOnceInRegistrationOrder) {
    auto player = make("player"), a = make("a"), b = make("b"), stranger = make("stranger");
    RefreshManager::register_(player);
    RefreshManager::register_(a);
    RefreshManager::register_(player);  // twice keeps one entry, in its first place
    RefreshManager::register_(b);
    RefreshManager::unregister(stranger);  // never registered: nothing changes
    RefreshManager::refreshRequest();
    EXPECT_EQ(log, (std::vector<std::string>{"player", "a", "b"}));
    EXPECT_EQ(RefreshManager::count(), 3u);
}

TEST_F(RefreshManagerTest, ChangesDuringTheWalkSkipNoneAndReachNewcomers) {
    auto first = make("first"), self = make("self"), next = make("next"), later = make("later"),
         newcomer = make("newcomer"), gone = make("gone");
    for (auto& o : {first, self, next, later, gone}) RefreshManager::register_(o);
    // A component that rebuilds itself: it leaves the list (and an earlier one with it) during its refresh.
    self->onRefresh = [&] {
        RefreshManager::unregister(self);
        RefreshManager::unregister(first);
        RefreshManager::register_(newcomer);
    };
    next->onRefresh = [&] { RefreshManager::unregister(later); };
    gone->onRefresh = [] { FAIL() << "an observer that no longer exists was called"; };
    std::weak_ptr<Observer> weakGone = gone;
    // The observer made last is gone, so this drops the fixture's pointer to it; the reset below
    // drops the remaining one.
    all.pop_back();
    gone.reset();
    ASSERT_TRUE(weakGone.expired());

    RefreshManager::refreshRequest();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self", "next", "newcomer"}));
    EXPECT_EQ(RefreshManager::count(), 2u);  // next and newcomer
}

TEST_F(RefreshManagerTest, ClearEmptiesTheList) {
    auto a = make("a");
    RefreshManager::register_(a);
    RefreshManager::clear();
    RefreshManager::refreshRequest();
    EXPECT_TRUE(log.empty());
}

}  // namespace

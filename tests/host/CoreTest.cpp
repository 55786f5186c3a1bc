#include "host/core/Dictionary.h"
#include "host/core/Trace.h"
#include "host/frame/PanelManager.h"
#include "host/widgets/Notify.h"
#include "support/Fixture.h"

namespace {

struct ICounter : virtual VYRBaseUnknown {
    VYR_INTERFACE(ICounter)
    int count = 0;
};
const bool kRegistered = VYRDictionary::Register({{"Counter", VYRCreate<ICounter>, "ICounter", "Counted"}});

} // namespace

using CoreTest = HostTest;

TEST_F(CoreTest, ExtensionSharesItsObjectsIdentityAndKeepsItsState) {
    auto object = VYRCreateLateTypeObject("Counted");
    const VYRWeak<VYRBaseUnknown> watched = object.Get();
    VYRQuery<ICounter>(object)->count = 7;
    auto counter = VYRQuery<ICounter>(object);
    EXPECT_EQ(counter->count, 7);
    EXPECT_TRUE(counter->IsEqual(object));
    EXPECT_FALSE(VYRQuery<ICounter>(VYRCreateLateTypeObject("Other")));

    object = nullptr;
    EXPECT_TRUE(watched);
    counter = nullptr;
    EXPECT_FALSE(watched);
}

TEST_F(CoreTest, SubscriptionsEndWithEitherPartyEvenDuringDispatch) {
    auto publisher = std::make_unique<VYRCallbackManager>();
    VYREventSubscriber first, third;
    auto second = std::make_unique<VYREventSubscriber>();
    std::string calls;
    const VYRCallbackId id = first.AddCallback(publisher.get(), "E", [&] { calls += '1', second.reset(); });
    second->AddCallback(publisher.get(), "E", [&] { calls += '2'; });
    third.AddCallback(publisher.get(), "E", [&] { calls += '3', publisher.reset(); });
    third.AddCallback(publisher.get(), "E", [&] { calls += '4'; });
    publisher->DispatchCallbacks("E", VYRNotification());
    first.RemoveCallback(id);
    first.RemoveCallback(id);
    EXPECT_EQ(calls, "13");
}

TEST_F(CoreTest, DestructionWaitsForTheCallbackAndTakesOnlyWidgetsAlong) {
    const VYRWeak<VYRCommand> father = new VYRCommand(nullptr, "father");
    const VYRWeak<VYRCommand> dialog = new VYRCommand(father, "dialog");
    const VYRWeak<VYRDlgNotify> widget = new VYRDlgNotify(father, "widget", kNotifyError);
    VYRRbaPanelManager::GetPanelManager()->AddPanel(1, father, nullptr);
    {
        const VYRCallbackScope callback;
        VYRRbaPanelManager::GetPanelManager()->ClosePanel(1, nullptr);
        father->RequestDelayedDestruction();
        widget->DisplayBlocked("turns the event loop", "Message");
        EXPECT_TRUE(father && widget);
        widget->RequestDelayedDestruction();
    }
    Settle();
    EXPECT_FALSE(father || widget);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetFather(), nullptr);
}

TEST_F(CoreTest, TraceIsSilentUntilSwitchedOnAndNeverReadsAnArgumentAsPattern) {
    const auto write = [] { QENSysTrace("Mine").Info("%s and %d", "100%s%n", 3); };
    EXPECT_EQ(TracesOf("Other", write), "");
    EXPECT_EQ(TracesOf("Other,Mine", write), "[Mine info] 100%s%n and 3\n");
}

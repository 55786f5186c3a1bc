/*
 * Drives a command through its graph of states. Entering a state clears its agents, hooks them to
 * the command and tries the transitions at once; later, a notification sets an agent's output, and
 * the hook defers another try. Leaving a state unhooks its agents before the next one is entered.
 * The end is reached once, by a null transition or an interruption, and leads to the command's
 * delayed destruction.
 */
#include "host/widgets/dialog/StateCommand.h"

// VYRDialogAgent

VYRDialogAgent::VYRDialogAgent(const VYRString& name, int, VYRCommandMode mode)
    : VYRCommand(nullptr, name, mode) {}

void VYRDialogAgent::AcceptOnNotify(VYRCommand* sender, VYREvent notification) {
    if (!sender)
        return;
    AddAnalyseNotificationCB(sender, notification, [this] {
        // The output is set even while no state listens through this agent; entering a state
        // clears it, so an early notification doesn't count.
        m_output = true;
        if (m_onOutput)
            m_onOutput();
    });
}

void VYRDialogAgent::InitializeAcquisition() { m_output = false; }

// VYRStateCommand

VYRStateCommand::VYRStateCommand(const VYRString& name, int, VYRCommandMode mode)
    : VYRCommand(nullptr, name, mode) {
    // The graph is the derived class's, so it is built once the command is whole.
    VYRCallbackScope::Defer([command = VYRWeak<VYRStateCommand>(this)] {
        // The command may be destroyed before the deferred call runs, hence the weak reference.
        if (command && !command->IsEnding())
            command->Start();
    });
}

VYRStateCommand::~VYRStateCommand() = default;

VYRString VYRStateCommand::GetResourceFilename(int) const { return {}; }

VYRString VYRStateCommand::GetResourceClass(int) const { return {}; }

bool VYRStateCommand::IsOtherResourceFile(int) const { return false; }

VYRDialogState* VYRStateCommand::GetInitialState(const VYRString& name) {
    if (!m_initial)
        m_initial = AddDialogState(name);
    return m_initial;
}

VYRDialogState* VYRStateCommand::AddDialogState(const VYRString&) {
    return m_states.emplace_back(std::make_unique<VYRDialogState>()).get();
}

VYRDialogState* VYRStateCommand::GetCancelState() {
    if (!m_cancel)
        m_cancel = AddDialogState("CancelState");
    return m_cancel;
}

void VYRStateCommand::AddTransition(VYRDialogState* from, VYRDialogState* to, Condition condition) {
    if (from)
        m_transitions.push_back({from, to, std::move(condition)});
}

VYRStateCommand::Condition VYRStateCommand::IsOutputSetCondition(VYRDialogAgent* agent) {
    // Once the agent is gone the condition is simply false.
    return [agent = VYRWeak<VYRDialogAgent>(agent)] { return agent && agent->IsOutputSet(); };
}

void VYRStateCommand::Interrupt() { End(true); }

void VYRStateCommand::Start() {
    BuildGraph();
    Enter(GetInitialState());
}

void VYRStateCommand::Enter(VYRDialogState* state) {
    m_current = state;
    for (const VYRWeak<VYRDialogAgent>& agent : state->GetAgents())
        if (agent) {
            // Clearing must precede the `Step` below, or an output left from before would take the
            // transition immediately.
            agent->InitializeAcquisition();
            // The transition waits until the callbacks of the notification have all run.
            agent->m_onOutput = [command = VYRWeak<VYRStateCommand>(this)] {
                VYRCallbackScope::Defer([command] {
                    if (command)
                        command->Step();
                });
            };
        }
    // An unconditional transition is taken here, without waiting for a notification.
    Step();
}

void VYRStateCommand::Step() {
    // `m_stepping` stops a condition from starting a second pass inside this one.
    if (m_stepping || m_ended || !m_current || IsEnding())
        return;
    m_stepping = true;
    VYRDialogState* from = m_current;
    for (const Transition& transition : m_transitions) {
        if (transition.from != from || (transition.condition && !transition.condition()))
            continue;
        for (const VYRWeak<VYRDialogAgent>& agent : from->GetAgents())
            if (agent) {
                agent->InitializeAcquisition();
                agent->m_onOutput = nullptr;
            }
        // Cleared before `Enter`, whose own `Step` would otherwise return without trying the new
        // state's transitions.
        m_stepping = false;
        if (!transition.to)
            End(from == m_cancel);
        else
            Enter(transition.to);
        return;
    }
    m_stepping = false;
}

void VYRStateCommand::End(bool cancelled) {
    if (m_ended)
        return;
    // Set before the notifications below, so a callback that ends the command again finds nothing
    // to do.
    m_ended = true;
    if (m_current)
        for (const VYRWeak<VYRDialogAgent>& agent : m_current->GetAgents())
            if (agent)
                agent->m_onOutput = nullptr;
    m_current = nullptr;
    if (cancelled)
        Cancel(this, nullptr);
    else
        Desactivate(this, nullptr);
    // Destruction is delayed because `End` is still running inside this object, often beneath
    // `Step`.
    RequestDelayedDestruction();
}

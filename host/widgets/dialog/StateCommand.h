#pragma once

#include "host/core/Command.h"

#include <functional>
#include <memory>

class VYRStateCommand;

/// Listens, for a state command, to the notifications that it accepts. Its output is set when one
/// arrives, and cleared each time its state is entered. The transition that it sets off waits until every
/// callback of that notification has run, so the sender's own handlers (a dialog's OK) come first. It is made
/// with new and ended by `RequestDelayedDestruction`; it outlives the senders it listens to.
class VYRDialogAgent : public VYRCommand {
    VYR_CLASS(VYRDialogAgent, VYRCommand)
    VYRDialogAgent(const VYRString& name, int behaviour = 0, VYRCommandMode mode = VYRCommandMode::Agent);

    /// `notification` sent by `sender` sets the output. A null sender accepts nothing.
    void AcceptOnNotify(VYRCommand* sender, VYREvent notification);
    bool IsOutputSet() const { return m_output; }
    void InitializeAcquisition();

private:
    friend class VYRStateCommand;
    std::function<void()> m_onOutput;
    bool m_output = false;
};

/// A state of a state command, and the agents that it listens through while it is current.
class VYRDialogState {
public:
    VYRDialogState() = default;
    VYRDialogState(const VYRDialogState&) = delete;
    /// The agent must outlive the command's run.
    void AddDialogAgent(VYRDialogAgent* agent) { m_agents.emplace_back(agent); }
    const std::vector<VYRWeak<VYRDialogAgent>>& GetAgents() const { return m_agents; }

private:
    std::vector<VYRWeak<VYRDialogAgent>> m_agents;
};

/// A command that runs as a graph of states. Once it has been made and the running callback has returned,
/// it builds its graph and enters its initial state. A state's transitions are tried in the order they
/// were added, when the state is entered and whenever one of its agents sets its output; the first whose
/// condition holds is taken. A transition to null ends the command: from the cancel state through
/// `Cancel`, from any other through `Desactivate`, then its delayed destruction.
class VYRStateCommand : public VYRCommand {
    VYR_CLASS(VYRStateCommand, VYRCommand)
    using Condition = std::function<bool()>;

    explicit VYRStateCommand(const VYRString& name, int behaviour = 0,
                             VYRCommandMode mode = VYRCommandMode::Exclusive);
    ~VYRStateCommand() override;

    virtual void BuildGraph() {}
    /// The catalog of the command's texts at a level: its class's own at 0. Empty when it has none.
    virtual VYRString GetResourceFilename(int level = 0) const;
    virtual VYRString GetResourceClass(int level = 0) const;
    virtual bool IsOtherResourceFile(int level = 0) const;

    /// Owned by the command. A state is known by its address; the names are accepted for the host.
    VYRDialogState* GetInitialState(const VYRString& name = "InitialState");
    VYRDialogState* AddDialogState(const VYRString& name);
    VYRDialogState* GetCancelState();
    /// An empty condition always holds. `to` null ends the command.
    void AddTransition(VYRDialogState* from, VYRDialogState* to, Condition condition = {});
    static Condition IsOutputSetCondition(VYRDialogAgent* agent);

    /// Another exclusive command starts: the command ends through `Cancel`, and keeps what it did.
    void Interrupt() override;

private:
    struct Transition {
        VYRDialogState* from;
        VYRDialogState* to;
        Condition condition;
    };
    void Start();
    void Enter(VYRDialogState* state);
    void Step();
    void End(bool cancelled);

    std::vector<std::unique_ptr<VYRDialogState>> m_states;
    VYRDialogState* m_initial = nullptr;
    VYRDialogState* m_cancel = nullptr;
    VYRDialogState* m_current = nullptr;
    std::vector<Transition> m_transitions;
    bool m_stepping = false, m_ended = false;
};

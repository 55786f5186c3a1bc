#pragma once

#include "host/core/Object.h"

/// An object in its context: the chain from a root down to it.
class VYRPathElement : public VYRBaseUnknown {
    VYR_CLASS(VYRPathElement, VYRBaseUnknown)
    explicit VYRPathElement(VYRBaseUnknown* object) : m_elements{object} {}
    explicit VYRPathElement(std::vector<VYRBaseUnknown_var> elements) : m_elements(std::move(elements)) {}

    const std::vector<VYRBaseUnknown_var>& Elements() const { return m_elements; }

    /// The element nearest to the leaf that answers `Interface`, or null.
    template <class Interface> VYRVar<Interface> FindElement() const {
        for (auto element = m_elements.rbegin(); element != m_elements.rend(); ++element)
            if (auto found = VYRQuery<Interface>(*element))
                return found;
        return nullptr;
    }

private:
    std::vector<VYRBaseUnknown_var> m_elements;
};
using VYRPathElement_var = VYRVar<VYRPathElement>;

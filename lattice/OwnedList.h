#pragma once

#include <list>

// A doubly linked list of pointers that owns what it points to: appended at the
// tail, walked from the head, and clearing it deletes every object.
template <class T> class OwnedList {
public:
    using const_iterator = typename std::list<T*>::const_iterator;

    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() { Clear(); }

    // Takes ownership; a null pointer (a failed allocation) is not appended.
    void Append(T* object) {
        if (object)
            m_items.push_back(object);
    }

    void Clear() {
        for (T* object : m_items)
            delete object;
        m_items.clear();
    }

    bool IsEmpty() const { return m_items.empty(); }
    std::size_t GetCount() const { return m_items.size(); }
    T* GetHead() const { return m_items.empty() ? nullptr : m_items.front(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    std::list<T*> m_items;
};

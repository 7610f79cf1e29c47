// A singly linked list that owns its nodes and never its items, and a cursor over it.
#pragma once

#include <cstddef>
#include <iterator>

template <typename T>
class LinkedList {
public:
    struct Node {
        T item{};
        Node* next = nullptr;
    };

    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        T& operator*() const { return node->item; }
        Iterator& operator++()
        {
            node = node->next;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

        Node* node = nullptr;
    };

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    ~LinkedList()
    {
        while (mHead)
            TakeFirst();
    }

    void PushFront(T item) { Link(&mHead, item); }
    void Append(T item) { Link(mEnd, item); }
    // The list must not be empty for these two.
    const T& First() const { return mHead->item; }
    T TakeFirst() { return Unlink(&mHead); }

    // Unlinks the first node that holds the item, if any does.
    void Remove(const T& item)
    {
        Node** link = &mHead;
        while (*link && !((*link)->item == item))
            link = &(*link)->next;
        if (*link)
            Unlink(link);
    }

    // For a list of pointers whose owner also owns the items. A destructor may add to the list meanwhile.
    void DeleteItems()
    {
        while (mHead)
            delete TakeFirst();
    }

    int Count() const { return mCount; }
    bool IsEmpty() const { return mHead == nullptr; }
    Node* Head() const { return mHead; }
    Iterator begin() const { return {mHead}; }
    Iterator end() const { return {}; }

private:
    void Link(Node** link, T item)
    {
        *link = new Node{item, *link};
        if (link == mEnd)
            mEnd = &(*link)->next;
        ++mCount;
    }

    T Unlink(Node** link)
    {
        Node* node = *link;
        T item = node->item;
        *link = node->next;
        if (mEnd == &node->next)
            mEnd = link;
        delete node;
        --mCount;
        return item;
    }

    Node* mHead = nullptr;
    Node** mEnd = &mHead;
    int mCount = 0;
};

template <typename T>
struct Traverser {
    typename LinkedList<T>::Node* first = nullptr;
    typename LinkedList<T>::Node* current = nullptr;
    int index = 0;
};

/*
 * Keeps unique values in sorted order, with each node owning its two subtrees. Insert, Remove and
 * RemoveMin walk down with a pointer to the owning link rather than to the node, so they can
 * attach or replace a node, even the root, without tracking its parent. Find, FindMin and FindMax
 * follow plain pointers and return copies. Values are compared with operator< alone, and NodeCount
 * must change together with the links.
 */
#pragma once

#include "kernel/collections/CollectionExceptions.h"

#include <memory>

namespace kernel {

// An unbalanced binary search tree ordered by the elements' own comparison.
template <class T>
class BinaryTree {
public:
    struct BinaryNode {
        T data;
        std::unique_ptr<BinaryNode> left;
        std::unique_ptr<BinaryNode> right;
    };

    // Two values are equal when neither is less than the other. An equal value throws before
    // anything is linked, so the tree and the count stay as they were.
    void Insert(const T& data)
    {
        std::unique_ptr<BinaryNode>* slot = &root;
        while (*slot) {
            if (data < (*slot)->data)
                slot = &(*slot)->left;
            else if ((*slot)->data < data)
                slot = &(*slot)->right;
            else
                throw DuplicateItemException("Duplicated item " + ElementText(data));
        }
        *slot = std::make_unique<BinaryNode>(BinaryNode{data, nullptr, nullptr});
        ++NodeCount;
    }

    void Remove(const T& data)
    {
        std::unique_ptr<BinaryNode>* slot = &root;
        while (*slot) {
            if (data < (*slot)->data) {
                slot = &(*slot)->left;
            } else if ((*slot)->data < data) {
                slot = &(*slot)->right;
            } else {
                RemoveAt(*slot);
                --NodeCount;
                return;
            }
        }
        throw ItemNotFoundException("Not found" + ElementText(data));
    }

    // An absent value gives T{}, which a caller can't tell from a stored default value.
    T Find(const T& data) const
    {
        const BinaryNode* node = root.get();
        while (node) {
            if (data < node->data)
                node = node->left.get();
            else if (node->data < data)
                node = node->right.get();
            else
                return node->data;
        }
        return T{};
    }

    T FindMin() const
    {
        const BinaryNode* node = root.get();
        if (!node) return T{};
        while (node->left) node = node->left.get();
        return node->data;
    }

    T FindMax() const
    {
        const BinaryNode* node = root.get();
        if (!node) return T{};
        while (node->right) node = node->right.get();
        return node->data;
    }

    // The leftmost node has no left child, so its right subtree can take its place whole.
    void RemoveMin()
    {
        if (!root) throw ItemNotFoundException("Item Not found in an empty tree");
        std::unique_ptr<BinaryNode>* slot = &root;
        while ((*slot)->left) slot = &(*slot)->left;
        *slot = std::move((*slot)->right);
        --NodeCount;
    }

    void Clear()
    {
        root.reset();
        NodeCount = 0;
    }
    int Count() const { return NodeCount; }
    bool IsEmpty() const { return root == nullptr; }

    std::unique_ptr<BinaryNode> root;
    int NodeCount = 0;

private:
    // The caller adjusts NodeCount. With 5 at the root, 3 on its left and 8 on its right holding 7
    // as left child, removing 5 copies 7 into the root node and then unlinks the old 7, which
    // keeps the order.
    static void RemoveAt(std::unique_ptr<BinaryNode>& slot)
    {
        if (!slot->left) {
            slot = std::move(slot->right);
        } else if (!slot->right) {
            slot = std::move(slot->left);
        } else {
            // Two children: take the smallest of the right subtree and remove it there.
            std::unique_ptr<BinaryNode>* min = &slot->right;
            while ((*min)->left) min = &(*min)->left;
            slot->data = (*min)->data;
            *min = std::move((*min)->right);
        }
    }
};

} // namespace kernel

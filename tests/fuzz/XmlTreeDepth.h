/*
 * Walks TinyXML's linked nodes in document order with an explicit depth counter instead of
 * recursion, descending only into elements that have children and otherwise climbing parents until
 * one has a next sibling, and stopping once the climb reaches the document itself; only elements
 * raise the recorded depth.
 */
#pragma once

#include <algorithm>
#include <tinyxml.h>

// The depth of the deepest element TinyXML linked into the document, found without recursion.
inline int XmlTreeDepth(const TiXmlDocument& document)
{
    int deepest = 0;
    int depth = 0;
    const TiXmlNode* node = document.FirstChild();
    while (node) {
        if (node->ToElement())
            deepest = std::max(deepest, depth + 1);
        if (node->ToElement() && node->FirstChild()) {
            node = node->FirstChild();
            ++depth;
            continue;
        }
        while (node && !node->NextSibling()) {
            node = node->Parent();
            --depth;
            if (node == &document)
                node = nullptr;
        }
        if (node)
            node = node->NextSibling();
    }
    return deepest;
}

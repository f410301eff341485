#pragma once

// Told by the editor's state what changed, so that the windows showing the project follow it
// without the state knowing them. A listener registers with the state while it exists.
class EditorStateListener {
public:
    // The project and its references are about to go for others: nothing may point into them.
    virtual void ProjectReplacing() {}
    // The new project and references are in place.
    virtual void ProjectReplaced() {}
    // The project's file name changed.
    virtual void ProjectFileChanged() {}
    // The modified flag was set, to the same value or not: every edit of the project sets it.
    virtual void ModifiedChanged() {}
    // Another field, or none, has the focus.
    virtual void CurrentFieldChanged() {}
    // References were linked to fields or unlinked.
    virtual void ReferenceLinksChanged() {}

protected:
    ~EditorStateListener() = default;
};

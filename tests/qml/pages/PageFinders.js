.pragma library

// Searches of a page's item tree for the page tests.

function findType(item, predicate) {
    if (predicate(item)) return item;
    for (let i = 0; i < item.children.length; ++i) {
        const found = findType(item.children[i], predicate);
        if (found) return found;
    }
    return null;
}

function findAll(item, predicate, found) {
    found = found || [];
    if (predicate(item)) found.push(item);
    for (let i = 0; i < item.children.length; ++i)
        findAll(item.children[i], predicate, found);
    return found;
}

function findText(item, wanted) {
    return findType(item, i => i.text !== undefined && i.text === wanted && i.visible);
}

function isShown(item) {
    for (let each = item; each; each = each.parent)
        if (!each.visible || each.opacity === 0) return false;
    return true;
}

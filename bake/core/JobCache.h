#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/Product.h"

namespace keepsake::bake {

/// A folder of finished products, each in a file named by its key. Any number of threads and bakes may share one: a
/// product is made under a lock, so the others wait for it and do not make it again.
class JobCache {
public:
    explicit JobCache(std::filesystem::path folder);

    bool Has(const Product& product) const;
    /// The bytes of a product that the cache has.
    std::string Read(const Product& product) const;

    /// Sees that the cache has the product, making it and its inputs or waiting for whoever is making them.
    void Make(const Product& product) const;
    /// As Make, but gives up and returns false where it would have to wait.
    bool TryMake(const Product& product) const;

    /// Deletes everything but these products and their inputs. Only for a cache that no other bake uses.
    void KeepOnly(const std::vector<Product>& products) const;

private:
    bool Produce(const Product& product, bool wait) const;

    std::filesystem::path _folder;
};

}  // namespace keepsake::bake

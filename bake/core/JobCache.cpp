/*
 * Makes products on demand and keeps each in a file named by its key. Make and TryMake share
 * Produce, which first secures the inputs and then makes the product under a lock file of its own.
 * A product counts as present once its file exists, which holds because WriteWhole renames only
 * finished files into place.
 */
#include "bake/core/JobCache.h"

#include <unordered_set>

#include "bake/core/BakeError.h"
#include "bake/core/FileIo.h"
#include "bake/core/FileLock.h"

namespace keepsake::bake {

namespace fs = std::filesystem;

namespace {

std::string Run(const Product& product, const std::vector<std::string>& inputs) {
    try {
        return product.MakeFrom(inputs);
    } catch (const BakeError&) {
        // A BakeError already names what is at fault; other exceptions get the job's label below.
        throw;
    } catch (const std::exception& error) {
        throw BakeError(product.Label(), 0, error.what());
    }
}

void CollectKeys(const std::vector<Product>& products, std::unordered_set<std::string>& keys) {
    for (const Product& product : products) {
        // Inputs shared by several products are walked once.
        if (keys.insert(product.Key()).second) CollectKeys(product.Inputs(), keys);
    }
}

}  // namespace

JobCache::JobCache(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

bool JobCache::Has(const Product& product) const {
    return fs::exists(_folder / product.Key());
}

std::string JobCache::Read(const Product& product) const {
    return ReadWhole(_folder / product.Key());
}

void JobCache::Make(const Product& product) const {
    Produce(product, true);
}

bool JobCache::TryMake(const Product& product) const {
    return Produce(product, false);
}

bool JobCache::Produce(const Product& product, bool wait) const {
    if (Has(product)) return true;
    // Inputs come first: nobody waits while holding a lock, so bakes cannot deadlock.
    for (const Product& input : product.Inputs()) {
        // Inputs finished before a false return stay in the cache, so a later attempt resumes from
        // there.
        if (!Produce(input, wait)) return false;
    }

    const fs::path lockFile = _folder / (product.Key() + ".lock");
    FileLock lock(lockFile);
    if (wait)
        lock.Take();
    else if (!lock.TryTake())
        return false;

    // Another bake may have made the product between the first check and the taking of the lock.
    if (!Has(product)) {
        std::vector<std::string> inputs;
        for (const Product& input : product.Inputs()) inputs.push_back(Read(input));
        WriteWhole(_folder / product.Key(), Run(product, inputs));
    }
    fs::remove(lockFile);  // Safe only now that whoever locks next will find the product.
    return true;
}

void JobCache::KeepOnly(const std::vector<Product>& products) const {
    std::unordered_set<std::string> keys;
    CollectKeys(products, keys);
    for (const auto& entry : fs::directory_iterator(_folder)) {
        // Keys have no extension, so leftover ".lock" and ".partial" files go too.
        if (!keys.contains(entry.path().filename().string())) fs::remove(entry.path());
    }
}

}  // namespace keepsake::bake

// For the test of the guard against splits by hand: a pair's text split at its first
// hyphen, which gives "Anne de Wit" of "Anne de Wit-Bakker - Bert Zwart". Not compiled.
QString EerstePaarspeler(const QString& paar) { return paar.left(paar.indexOf(u'-')).trimmed(); }
